// The game's texts in Portuguese, one entry per text id; sections follow TextId.h.
#include "game/text/TextEntry.h"

namespace ob::game {

namespace {
// Pairs each id directly with its wording, so a line can be moved within the table without
// changing which text belongs to which id. The marker {n} stands where a number goes and must
// survive any rewording letter for letter: with 40 in its place, PercentFigure reads "40%" and
// SponsorCardRestored "40% restaurado". Both are written without a space before the percent sign,
// so change them together. The ammo, energy and slow-motion panels spell out "Dez segundos" as
// plain words with no marker, so a change to those durations in the game does not reach these
// texts and they need editing by hand.
constexpr TextEntry kPortuguese[] = {
    // Start and game over
    {TextId::TapToStart, "Toque para começar"},
    {TextId::GameOver, "FIM DE JOGO"},
    // Lives, damage, growth
    {TextId::LifeLost, "Uma vida perdida"},
    {TextId::Immune, "IMUNE"},
    {TextId::NatureGrowsBack, "A natureza volta a crescer!"},
    {TextId::ProgressOfThePlanet, "O progresso do planeta"},
    {TextId::PercentFigure, "{n}%"},
    {TextId::SecondsFigure, "{n} s"},
    // First-time information panels
    {TextId::PanelGenericTitle, "Nave batedora"},
    {TextId::PanelGenericBody, "As batedoras chegam adormecidas atrás de um escudo. Desgaste o escudo e depois acabe com elas."},
    {TextId::PanelRunnerTitle, "Corredor"},
    {TextId::PanelRunnerBody, "Rápido e frágil: dispara assim que acorda."},
    {TextId::PanelShielderTitle, "Escudeiro"},
    {TextId::PanelShielderBody, "O escudo dele ignora canhão e laser. Acerte-o quando acordar. Ele pode derrubar o seu escudo."},
    {TextId::PanelTeleporterTitle, "Teleportador"},
    {TextId::PanelTeleporterBody, "Com escudo, salta a cada acerto e as balas não tocam o escudo: use o laser."},
    {TextId::PanelExploderTitle, "Explosivo"},
    {TextId::PanelExploderBody, "Quebre o escudo e ele deixa uma explosão que cresce. Mantenha a nave longe."},
    {TextId::PanelBarrelTitle, "Barril tóxico"},
    {TextId::PanelBarrelBody, "Tóxico: voar contra ele envenena a nave por um momento."},
    {TextId::PanelAmmoTitle, "Munição infinita"},
    {TextId::PanelAmmoBody, "Dez segundos de tiro mais rápido, sem recarregar."},
    {TextId::PanelEnergyTitle, "Energia infinita"},
    {TextId::PanelEnergyBody, "Dez segundos de um laser que nunca se esgota."},
    {TextId::PanelBombTitle, "Bomba nuclear"},
    {TextId::PanelBombBody, "Voe até ela: a onda de choque atinge todos os inimigos por perto."},
    {TextId::PanelSlowMotionTitle, "Câmera lenta"},
    {TextId::PanelSlowMotionBody, "Dez segundos de tempo desacelerado."},
    // Splash and difficulty
    {TextId::SplashHeadphones, "Use fones de ouvido para uma experiência melhor"},
    {TextId::ChooseDifficulty, "Escolha a dificuldade"},
    {TextId::DifficultyEasy, "Fácil"},
    {TextId::DifficultyHard, "Difícil"},
    {TextId::DifficultyLegendary, "Lendário"},
    {TextId::Loading, "Carregando..."},
    {TextId::GameReady, "O jogo está pronto"},
    // Planet menu and its buttons
    {TextId::MenuPlay, "Jogar"},
    {TextId::MenuCompleted, "Concluído"},
    {TextId::MenuWatchAd, "assistir a um anúncio para desbloquear"},
    {TextId::MenuTitle, "Escolha um planeta"},
    {TextId::BackToMenu, "Menu"},
    {TextId::PlanetVerdant, "Verdejante"},
    {TextId::PlanetFrost, "Geada"},
    {TextId::PlanetEmber, "Brasa"},
    {TextId::PlanetOchreDunes, "Dunas Ocre"},
    {TextId::PlanetVioletMoon, "Lua Violeta"},
    {TextId::PlanetRustCanyon, "Cânion Ferrugem"},
    {TextId::MenuPlanetUnlocked, "Desbloqueado!"},
    // Settings panel
    {TextId::LanguageDevice, "Aparelho"},
    {TextId::LanguageRow, "Idioma"},
    {TextId::SettingsTitle, "Configurações"},
    {TextId::ScreenShake, "Tremor da tela"},
    {TextId::SoundEffects, "Efeitos sonoros"},
    {TextId::Reminders, "Lembretes"},
    {TextId::GraphicsHigh, "Gráficos: altos"},
    {TextId::GraphicsLow, "Gráficos: baixos"},
    {TextId::ExportProgress, "Exportar progresso"},
    {TextId::ImportProgress, "Importar progresso"},
    {TextId::ProgressExported, "Progresso salvo:"},
    {TextId::ProgressImported, "Progresso importado; o anterior foi guardado à parte"},
    {TextId::ProgressRejected, "Não é um arquivo de progresso deste jogo ou está danificado: nada mudou"},
    {TextId::ProgressNotSaved, "Não foi possível salvar o progresso"},
    {TextId::ProgressDropHere, "Arraste um arquivo de progresso para esta janela"},
    // Sponsor card and advertising
    {TextId::AdFollows, "Segue-se um anúncio curto. Ele nos ajuda!"},
    {TextId::SponsorCardTag, "CARTÃO DE PATROCÍNIO"},
    {TextId::SponsorCardGameOverTitle, "Planetas ainda à sua espera"},
    {TextId::SponsorCardRewardTitle, "Fique até o fim para desbloquear o planeta"},
    {TextId::SponsorCardLine, "Um cartão do próprio jogo, mostrado neste aparelho: nada é enviado, nada é guardado."},
    {TextId::SponsorCardRewardLine, "Um cartão do próprio jogo, mostrado neste aparelho: nada é enviado; só o desbloqueio é guardado."},
    {TextId::SponsorCardSkip, "Pular"},
    {TextId::SponsorCardSkipReward, "Pular – sem desbloqueio"},
    {TextId::SponsorCardClose, "Fechar"},
    {TextId::SponsorCardCountdown, "Você pode fechar em {n}"},
    {TextId::SponsorCardThanks, "Obrigado por assistir!"},
    {TextId::SponsorCardRestored, "{n}% restaurado"},
    // Reminder notification
    {TextId::ReminderTitle, "O seu planeta precisa de você!"},
    {TextId::ReminderBody, "As naves inimigas voltaram à órbita. Volte e faça o seu planeta florescer de novo."},
};
} // namespace

// Hands out a view of the table, not a copy. The array has static storage duration, so the span
// stays valid for the whole run and may be kept by the caller. Its length comes from the array
// itself, whose size the compiler counts from the entries: adding or removing a line above needs
// no change here. The elements are const, so a caller can read the texts but not alter them. The
// table sits in an unnamed namespace, which leaves this function as the way for other source files
// to reach it.
std::span<const TextEntry> portugueseTexts() { return kPortuguese; }

} // namespace ob::game
