// The game's texts in Russian, one entry per text id; sections follow TextId.h.
#include "game/text/TextEntry.h"

namespace ob::game {

namespace {
// Holds constant data fixed at compile time, so a text assembled at run time cannot be placed
// here. The figures are worded to avoid Russian plural forms, which change with the number (1
// секунда, 2 секунды, 5 секунд): SecondsFigure uses the short "с", SponsorCardCountdown gives the
// bare number, and SponsorCardRestored puts it after a colon. With 5 filled in they read "5 с",
// "Закрыть можно через 5" and "Восстановлено: 5 %". Keep that when rewording. The "с" is the
// Cyrillic letter, which looks like the Latin c but is a different character, while the n inside
// {n} is Latin.
constexpr TextEntry kRussian[] = {
    // Start and game over
    {TextId::tapToStart, "Нажмите для старта"},
    {TextId::GameOver, "КОНЕЦ ИГРЫ"},
    // Lives, damage, growth
    {TextId::LifeLost, "Потеряна жизнь"},
    {TextId::Immune, "НЕУЯЗВИМ"},
    {TextId::NatureGrowsBack, "Природа возрождается!"},
    {TextId::ProgressOfThePlanet, "Прогресс планеты"},
    {TextId::PercentFigure, "{n} %"},
    {TextId::SecondsFigure, "{n} с"},
    // First-time information panels
    {TextId::PanelGenericTitle, "Разведчик"},
    {TextId::PanelGenericBody, "Разведчики подлетают спящими за щитом. Сбейте щит, затем добейте их."},
    {TextId::PanelRunnerTitle, "Бегун"},
    {TextId::PanelRunnerBody, "Быстрый и хрупкий: стреляет, как только проснётся."},
    {TextId::PanelShielderTitle, "Щитоносец"},
    {TextId::PanelShielderBody,
     "Его щит не берут ни пушка, ни лазер. Бейте, когда он проснётся. Он может выбить ваш щит."},
    {TextId::PanelTeleporterTitle, "Телепортер"},
    {TextId::PanelTeleporterBody,
     "Под щитом он прыгает от каждого попадания, а пули щит не берут: используйте лазер."},
    {TextId::PanelExploderTitle, "Подрывник"},
    {TextId::PanelExploderBody, "Разбейте его щит, и останется растущий взрыв. Держите корабль подальше."},
    {TextId::PanelBarrelTitle, "Опасная бочка"},
    {TextId::PanelBarrelBody, "Токсична: столкновение ненадолго отравляет корабль."},
    {TextId::PanelAmmoTitle, "Бесконечные патроны"},
    {TextId::PanelAmmoBody, "Десять секунд быстрой стрельбы без перезарядки."},
    {TextId::PanelEnergyTitle, "Бесконечная энергия"},
    {TextId::PanelEnergyBody, "Десять секунд лазера, который не иссякает."},
    {TextId::PanelBombTitle, "Ядерная бомба"},
    {TextId::PanelBombBody, "Влетите в неё: ударная волна поразит всех врагов вокруг."},
    {TextId::PanelSlowMotionTitle, "Замедление"},
    {TextId::PanelSlowMotionBody, "Десять секунд замедленного времени."},
    // Splash and difficulty
    {TextId::SplashHeadphones, "Лучше всего играть в наушниках"},
    {TextId::ChooseDifficulty, "Выберите сложность"},
    {TextId::DifficultyEasy, "Легко"},
    {TextId::DifficultyHard, "Сложно"},
    {TextId::DifficultyLegendary, "Легендарно"},
    {TextId::Loading, "Загрузка..."},
    {TextId::GameReady, "Игра готова"},
    // Planet menu and its buttons
    {TextId::MenuPlay, "играть"},
    {TextId::MenuCompleted, "Заполнено"},
    {TextId::MenuWatchAd, "смотреть рекламу для разблокировки"},
    {TextId::MenuTitle, "Выберите планету"},
    {TextId::BackToMenu, "Меню"},
    {TextId::PlanetVerdant, "Зелёная"},
    {TextId::PlanetFrost, "Иней"},
    {TextId::PlanetEmber, "Уголёк"},
    {TextId::PlanetOchreDunes, "Охровые дюны"},
    {TextId::PlanetVioletMoon, "Фиолетовая луна"},
    {TextId::PlanetRustCanyon, "Ржавый каньон"},
    {TextId::MenuPlanetUnlocked, "Открыто!"},
    // Settings panel
    {TextId::LanguageDevice, "Система"},
    {TextId::LanguageRow, "Язык"},
    {TextId::SettingsTitle, "Настройки"},
    {TextId::ScreenShake, "Тряска экрана"},
    {TextId::SoundEffects, "Звуковые эффекты"},
    {TextId::Reminders, "Напоминания"},
    {TextId::GraphicsHigh, "Графика: высокая"},
    {TextId::GraphicsLow, "Графика: низкая"},
    {TextId::ExportProgress, "Экспорт прогресса"},
    {TextId::ImportProgress, "Импорт прогресса"},
    {TextId::ProgressExported, "Прогресс сохранён:"},
    {TextId::ProgressImported, "Прогресс импортирован; прежний сохранён отдельно"},
    {TextId::ProgressRejected, "Не файл прогресса этой игры или он повреждён: ничего не изменилось"},
    {TextId::ProgressNotSaved, "Не удалось сохранить прогресс"},
    {TextId::ProgressDropHere, "Перетащите файл прогресса на это окно"},
    // The pause, the settings' pages and their options
    {TextId::Paused, "Пауза"},
    {TextId::Resume, "Продолжить"},
    {TextId::SettingsDone, "Готово"},
    {TextId::SwitchOn, "ВКЛ"},
    {TextId::SwitchOff, "ВЫКЛ"},
    {TextId::PageDisplay, "Экран"},
    {TextId::PageSound, "Звук"},
    {TextId::PageControls, "Управление"},
    {TextId::PageGeneral, "Общие"},
    {TextId::ReduceEffects, "Меньше эффектов"},
    {TextId::MusicVolume, "Музыка"},
    {TextId::ControlSize, "Размер кнопок"},
    {TextId::LeftHanded, "Для левшей"},
    {TextId::Resolution, "Разрешение"},
    {TextId::ResolutionAutomatic, "Авто"},
    {TextId::FrameRate, "Частота кадров"},
    {TextId::FrameRateFull, "Полная"},
    {TextId::Vibration, "Вибрация"},
    // Sponsor card and advertising
    {TextId::AdFollows, "Далее короткая реклама. Она нам помогает!"},
    {TextId::SponsorCardTag, "КАРТОЧКА СПОНСОРА"},
    {TextId::SponsorCardGameOverTitle, "Планеты всё ещё ждут тебя"},
    {TextId::SponsorCardRewardTitle, "Досмотри до конца, чтобы открыть планету"},
    {TextId::SponsorCardLine,
     "Карточка самой игры на этом устройстве: ничего не отправляется и не сохраняется."},
    {TextId::SponsorCardRewardLine,
     "Карточка самой игры на этом устройстве: ничего не отправляется; сохраняется только разблокировка."},
    {TextId::SponsorCardSkip, "Пропустить"},
    {TextId::SponsorCardSkipReward, "Пропустить – не открывать"},
    {TextId::SponsorCardClose, "Закрыть"},
    {TextId::SponsorCardCountdown, "Закрыть можно через {n}"},
    {TextId::SponsorCardThanks, "Спасибо за просмотр!"},
    {TextId::SponsorCardRestored, "Восстановлено: {n} %"},
    // Reminder notification
    {TextId::ReminderTitle, "Ваша планета ждёт вас!"},
    {TextId::ReminderBody,
     "Вражеские корабли снова на орбите. Возвращайтесь, и ваша планета снова расцветёт."},
};
} // namespace

// Needs no set-up call first: the table is constant-initialised, so it is complete before any code
// runs, even for a caller that runs while other static objects are still being built. Repeated
// calls give views of the same array and cost no allocation. Code that measures these texts should
// keep in mind that a Cyrillic letter takes two bytes in UTF-8, so "Меню" is four letters but
// eight bytes, and cutting a text at an arbitrary byte can split a letter.
std::span<const TextEntry> russianTexts() {
    // The array converts implicitly to a span, taking its address and element count with it.
    // Returning the name of a local array this way would leave the span dangling; it works here
    // because kRussian lives at namespace scope. The return type carries no fixed length, so the
    // signature stays the same however many entries the table has.
    return kRussian;
}

} // namespace ob::game
