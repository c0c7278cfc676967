// The game's texts in Spanish, one entry per text id; sections follow TextId.h.
#include "game/text/TextEntry.h"

namespace ob::game {

namespace {
// Writes the percent sign after a space, as Spanish typography does, in both PercentFigure and
// SponsorCardRestored: with 40 in place of {n} they read "40 %" and "40 % restaurado".
// Exclamations need the opening mark as well as the closing one, as in "¡Desbloqueado!".
// SponsorCardRewardLine is split over two adjacent literals that the compiler joins into one text;
// the space at the end of the first half is what keeps "envía" and "nada" apart. It is also still
// one entry, so a comma between the halves would turn the second into a separate initialiser.
constexpr TextEntry kSpanish[] = {
    // Start and game over
    {TextId::tapToStart, "Toca para empezar"},
    {TextId::GameOver, "FIN DEL JUEGO"},
    // Lives, damage, growth
    {TextId::LifeLost, "Una vida perdida"},
    {TextId::Immune, "INMUNE"},
    {TextId::NatureGrowsBack, "¡La naturaleza vuelve a crecer!"},
    {TextId::ProgressOfThePlanet, "Progreso del planeta"},
    {TextId::PercentFigure, "{n} %"},
    {TextId::SecondsFigure, "{n} s"},
    // First-time information panels
    {TextId::PanelGenericTitle, "Nave exploradora"},
    {TextId::PanelGenericBody,
     "Las exploradoras llegan dormidas tras un escudo. Desgasta el escudo y luego acaba con ellas."},
    {TextId::PanelRunnerTitle, "Corredor"},
    {TextId::PanelRunnerBody, "Rápido y frágil: dispara en cuanto despierta."},
    {TextId::PanelShielderTitle, "Escudero"},
    {TextId::PanelShielderBody,
     "Su escudo resiste el cañón y el láser. Dispárale cuando despierte. Puede anular tu escudo."},
    {TextId::PanelTeleporterTitle, "Teletransportador"},
    {TextId::PanelTeleporterBody,
     "Con escudo salta a cada impacto y las balas no tocan su escudo: usa el láser."},
    {TextId::PanelExploderTitle, "Explosivo"},
    {TextId::PanelExploderBody, "Rompe su escudo y deja una explosión que crece. Mantén tu nave fuera."},
    {TextId::PanelBarrelTitle, "Barril tóxico"},
    {TextId::PanelBarrelBody, "Tóxico: chocar con él envenena tu nave un momento."},
    {TextId::PanelAmmoTitle, "Munición infinita"},
    {TextId::PanelAmmoBody, "Diez segundos de disparo más rápido sin recargar."},
    {TextId::PanelEnergyTitle, "Energía infinita"},
    {TextId::PanelEnergyBody, "Diez segundos de un láser que nunca se agota."},
    {TextId::PanelBombTitle, "Bomba nuclear"},
    {TextId::PanelBombBody, "Vuela hacia ella: su onda expansiva golpea a todos los enemigos cercanos."},
    {TextId::PanelSlowMotionTitle, "Cámara lenta"},
    {TextId::PanelSlowMotionBody, "Diez segundos de tiempo ralentizado."},
    // Splash and difficulty
    {TextId::SplashHeadphones, "Usa auriculares para una mejor experiencia"},
    {TextId::ChooseDifficulty, "Elige la dificultad"},
    {TextId::DifficultyEasy, "Fácil"},
    {TextId::DifficultyHard, "Difícil"},
    {TextId::DifficultyLegendary, "Legendario"},
    {TextId::Loading, "Cargando..."},
    {TextId::GameReady, "El juego está listo"},
    // Planet menu and its buttons
    {TextId::MenuPlay, "Jugar"},
    {TextId::MenuCompleted, "Completado"},
    {TextId::MenuWatchAd, "Mira un anuncio para desbloquear"},
    {TextId::MenuTitle, "Elige un planeta"},
    {TextId::BackToMenu, "Menú"},
    {TextId::PlanetVerdant, "Verdor"},
    {TextId::PlanetFrost, "Escarcha"},
    {TextId::PlanetEmber, "Brasa"},
    {TextId::PlanetOchreDunes, "Dunas Ocres"},
    {TextId::PlanetVioletMoon, "Luna Violeta"},
    {TextId::PlanetRustCanyon, "Cañón Óxido"},
    {TextId::MenuPlanetUnlocked, "¡Desbloqueado!"},
    // Settings panel
    {TextId::LanguageDevice, "Dispositivo"},
    {TextId::LanguageRow, "Idioma"},
    {TextId::SettingsTitle, "Ajustes"},
    {TextId::ScreenShake, "Vibración de pantalla"},
    {TextId::SoundEffects, "Efectos de sonido"},
    {TextId::Reminders, "Recordatorios"},
    {TextId::GraphicsHigh, "Gráficos: altos"},
    {TextId::GraphicsLow, "Gráficos: bajos"},
    {TextId::ExportProgress, "Exportar progreso"},
    {TextId::ImportProgress, "Importar progreso"},
    {TextId::ProgressExported, "Progreso guardado:"},
    {TextId::ProgressImported, "Progreso importado; el anterior se guarda aparte"},
    {TextId::ProgressRejected,
     "No es un archivo de progreso de este juego o está dañado: no ha cambiado nada"},
    {TextId::ProgressNotSaved, "No se pudo guardar el progreso"},
    {TextId::ProgressDropHere, "Suelta un archivo de progreso en esta ventana"},
    // The pause, the settings' pages and their options
    {TextId::Paused, "En pausa"},
    {TextId::Resume, "Reanudar"},
    {TextId::SettingsDone, "Listo"},
    {TextId::SwitchOn, "SÍ"},
    {TextId::SwitchOff, "NO"},
    {TextId::PageDisplay, "Pantalla"},
    {TextId::PageSound, "Sonido"},
    {TextId::PageControls, "Controles"},
    {TextId::PageGeneral, "General"},
    {TextId::ReduceEffects, "Reducir efectos"},
    {TextId::MusicVolume, "Música"},
    {TextId::ControlSize, "Tamaño de controles"},
    {TextId::LeftHanded, "Para zurdos"},
    {TextId::Resolution, "Resolución"},
    {TextId::ResolutionAutomatic, "Automática"},
    {TextId::FrameRate, "Imágenes por segundo"},
    {TextId::FrameRateFull, "Máxima"},
    {TextId::Vibration, "Vibración"},
    // Sponsor card and advertising
    {TextId::AdFollows, "Sigue un breve anuncio. ¡Nos ayuda!"},
    {TextId::SponsorCardTag, "TARJETA DE PATROCINIO"},
    {TextId::SponsorCardGameOverTitle, "Planetas que aún te esperan"},
    {TextId::SponsorCardRewardTitle, "Quédate hasta el final para desbloquear el planeta"},
    {TextId::SponsorCardLine,
     "Una tarjeta del propio juego, mostrada en este dispositivo: no se envía nada, no se guarda nada."},
    {TextId::SponsorCardRewardLine, "Una tarjeta del propio juego, mostrada en este dispositivo: no se envía "
                                    "nada; solo se guarda el desbloqueo."},
    {TextId::SponsorCardSkip, "Saltar"},
    {TextId::SponsorCardSkipReward, "Saltar – sin desbloqueo"},
    {TextId::SponsorCardClose, "Cerrar"},
    {TextId::SponsorCardCountdown, "Podrás cerrar esto en {n}"},
    {TextId::SponsorCardThanks, "¡Gracias por mirar!"},
    {TextId::SponsorCardRestored, "{n} % restaurado"},
    // Reminder notification
    {TextId::ReminderTitle, "¡Tu planeta te necesita!"},
    {TextId::ReminderBody,
     "Las naves enemigas han vuelto a la órbita. Vuelve y haz que tu planeta florezca de nuevo."},
};
} // namespace

// Gives read-only access to the whole table in the order it is written. The two sponsor card lines
// in it make statements to the player about behaviour: SponsorCardLine says nothing is sent or
// stored, and SponsorCardRewardLine says only the unlock is stored. The table cannot enforce
// either, so a change to what a card sends or saves has to be matched by new wording here. The
// panels for ammo, energy and slow motion likewise state "Diez segundos" in words, independent of
// the durations the game uses.
std::span<const TextEntry> spanishTexts() {
    // No text is copied: the span refers to kSpanish itself, which lasts until the program ends.
    // The count is taken from the array type at compile time, so it cannot drift from the number
    // of entries when lines are added or removed.
    return kSpanish;
}

} // namespace ob::game
