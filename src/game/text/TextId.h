// Every text a player reads, by id. Each language's table (Texts<Language>.cpp) holds one entry per
// id; a new text gets an id in its subsystem's section here and an entry in each of the eight tables
// (TextTableTest names what is missing).
#pragma once

#include <cstdint>

namespace ob::game {

enum class TextId : std::uint16_t {
    // Start and game over
    tapToStart,
    GameOver,
    // Lives, damage, growth
    LifeLost,
    Immune,
    NatureGrowsBack,
    ProgressOfThePlanet,
    // The figures beside the bars: a percentage, and the seconds a power-up has left
    PercentFigure,
    SecondsFigure,
    // First-time information panels, in the order of their flags
    PanelGenericTitle,
    PanelGenericBody,
    PanelRunnerTitle,
    PanelRunnerBody,
    PanelShielderTitle,
    PanelShielderBody,
    PanelTeleporterTitle,
    PanelTeleporterBody,
    PanelExploderTitle,
    PanelExploderBody,
    PanelBarrelTitle,
    PanelBarrelBody,
    PanelAmmoTitle,
    PanelAmmoBody,
    PanelEnergyTitle,
    PanelEnergyBody,
    PanelBombTitle,
    PanelBombBody,
    PanelSlowMotionTitle,
    PanelSlowMotionBody,
    // Splash and difficulty
    SplashHeadphones,
    ChooseDifficulty,
    DifficultyEasy,
    DifficultyHard,
    DifficultyLegendary,
    Loading,
    GameReady,

    // Planet menu and its buttons
    MenuPlay,
    MenuCompleted,
    MenuWatchAd,
    MenuTitle,
    BackToMenu,
    PlanetVerdant,
    PlanetFrost,
    PlanetEmber,
    PlanetOchreDunes,
    PlanetVioletMoon,
    PlanetRustCanyon,
    MenuPlanetUnlocked,

    // Settings panel
    LanguageDevice,
    LanguageRow,
    SettingsTitle,
    ScreenShake,
    SoundEffects,
    Reminders,
    GraphicsHigh,
    GraphicsLow,
    // Progress export and import, and what became of them
    ExportProgress,
    ImportProgress,
    ProgressExported,
    ProgressImported,
    ProgressRejected,
    ProgressNotSaved,
    ProgressDropHere,
    // The pause's face, the settings' pages and the options on them
    Paused,
    Resume,
    SettingsDone,
    SwitchOn,
    SwitchOff,
    PageDisplay,
    PageSound,
    PageControls,
    PageGeneral,
    ReduceEffects,
    MusicVolume,
    ControlSize,
    LeftHanded,
    Resolution,
    ResolutionAutomatic,
    FrameRate,
    FrameRateFull,
    Vibration,

    // Sponsor card and advertising ("{n}" stands for a number)
    AdFollows,
    SponsorCardTag,
    SponsorCardGameOverTitle,
    SponsorCardRewardTitle,
    SponsorCardLine,
    SponsorCardRewardLine,
    SponsorCardSkip,
    SponsorCardSkipReward,
    SponsorCardClose,
    SponsorCardCountdown,
    SponsorCardThanks,
    SponsorCardRestored,

    // Reminder notification
    ReminderTitle,
    ReminderBody,

    Count // keep last
};

inline constexpr int kTextCount = static_cast<int>(TextId::Count);

} // namespace ob::game
