// The game's texts in English, one entry per text id; sections follow TextId.h.
#include "game/text/TextEntry.h"

namespace ob::game {

namespace {
// This table also backs up the other languages: when one lacks an id, Texts::get takes the text
// from here, and an id absent here as well comes out as an empty string. A slot {n} is filled by
// Texts::withNumber, so "You can close this in {n}" with 3 reads "You can close this in 3". The
// two sponsor card lines tell the player what is sent and saved, so they have to change together
// with what the card does. The dash in SponsorCardSkipReward is outside ASCII, so even the English
// texts depend on the source file's encoding.
constexpr TextEntry kEnglish[] = {
    // Start and game over
    {TextId::tapToStart, "Tap to start"},
    {TextId::GameOver, "GAME OVER"},
    // Lives, damage, growth
    {TextId::LifeLost, "A life lost"},
    {TextId::Immune, "IMMUNE"},
    {TextId::NatureGrowsBack, "Nature grows back!"},
    {TextId::ProgressOfThePlanet, "Progress of the planet"},
    {TextId::PercentFigure, "{n}%"},
    {TextId::SecondsFigure, "{n} s"},
    // First-time information panels
    {TextId::PanelGenericTitle, "Scout ship"},
    {TextId::PanelGenericBody,
     "Scouts drift in asleep behind a shield. Wear the shield down, then finish them off."},
    {TextId::PanelRunnerTitle, "Runner"},
    {TextId::PanelRunnerBody, "Fast and fragile: it fires the moment it wakes."},
    {TextId::PanelShielderTitle, "Shielder"},
    {TextId::PanelShielderBody,
     "Its shield shrugs off gun and laser. Hit it once it wakes. It can knock your shield out."},
    {TextId::PanelTeleporterTitle, "Teleporter"},
    {TextId::PanelTeleporterBody,
     "While shielded it jumps at every hit, and bullets cannot touch its shield: use the laser."},
    {TextId::PanelExploderTitle, "Exploder"},
    {TextId::PanelExploderBody, "Break its shield and it leaves a swelling blast. Keep your ship out of it."},
    {TextId::PanelBarrelTitle, "Hazard barrel"},
    {TextId::PanelBarrelBody, "Toxic: flying into it poisons your ship for a moment."},
    {TextId::PanelAmmoTitle, "Unlimited ammo"},
    {TextId::PanelAmmoBody, "Ten seconds of faster fire that never reloads."},
    {TextId::PanelEnergyTitle, "Unlimited energy"},
    {TextId::PanelEnergyBody, "Ten seconds of a laser that never runs dry."},
    {TextId::PanelBombTitle, "Nuclear bomb"},
    {TextId::PanelBombBody, "Fly into it: its shock wave hits every enemy around."},
    {TextId::PanelSlowMotionTitle, "Slow motion"},
    {TextId::PanelSlowMotionBody, "Ten seconds of slowed time."},
    // Splash and difficulty
    {TextId::SplashHeadphones, "Use headphones for the best experience"},
    {TextId::ChooseDifficulty, "Choose the difficulty"},
    {TextId::DifficultyEasy, "Easy"},
    {TextId::DifficultyHard, "Hard"},
    {TextId::DifficultyLegendary, "Legendary"},
    {TextId::Loading, "Loading..."},
    {TextId::GameReady, "The game is ready"},
    // Planet menu and its buttons
    {TextId::MenuPlay, "Play"},
    {TextId::MenuCompleted, "Completed"},
    {TextId::MenuWatchAd, "Watch an ad to unlock"},
    {TextId::MenuTitle, "Choose a planet"},
    {TextId::BackToMenu, "Menu"},
    {TextId::PlanetVerdant, "Verdant"},
    {TextId::PlanetFrost, "Frost"},
    {TextId::PlanetEmber, "Ember"},
    {TextId::PlanetOchreDunes, "Ochre Dunes"},
    {TextId::PlanetVioletMoon, "Violet Moon"},
    {TextId::PlanetRustCanyon, "Rust Canyon"},
    {TextId::MenuPlanetUnlocked, "Unlocked!"},
    // Settings panel
    {TextId::LanguageDevice, "Device"},
    {TextId::LanguageRow, "Language"},
    {TextId::SettingsTitle, "Settings"},
    {TextId::ScreenShake, "Screen shake"},
    {TextId::SoundEffects, "Sound effects"},
    {TextId::Reminders, "Reminders"},
    {TextId::GraphicsHigh, "Graphics: High"},
    {TextId::GraphicsLow, "Graphics: Low"},
    {TextId::ExportProgress, "Export progress"},
    {TextId::ImportProgress, "Import progress"},
    {TextId::ProgressExported, "Progress saved:"},
    {TextId::ProgressImported, "Progress imported; the old progress is kept aside"},
    {TextId::ProgressRejected, "Not a progress file of this game, or damaged: nothing changed"},
    {TextId::ProgressNotSaved, "The progress could not be saved"},
    {TextId::ProgressDropHere, "Drop a progress file on this window"},
    // The pause, the settings' pages and their options
    {TextId::Paused, "Paused"},
    {TextId::Resume, "Resume"},
    {TextId::SettingsDone, "Done"},
    {TextId::SwitchOn, "ON"},
    {TextId::SwitchOff, "OFF"},
    {TextId::PageDisplay, "Display"},
    {TextId::PageSound, "Sound"},
    {TextId::PageControls, "Controls"},
    {TextId::PageGeneral, "General"},
    {TextId::ReduceEffects, "Reduce effects"},
    {TextId::MusicVolume, "Music"},
    {TextId::ControlSize, "Control size"},
    {TextId::LeftHanded, "Left-handed"},
    {TextId::Resolution, "Resolution"},
    {TextId::ResolutionAutomatic, "Automatic"},
    {TextId::FrameRate, "Frame rate"},
    {TextId::FrameRateFull, "Full"},
    {TextId::Vibration, "Vibration"},
    // Sponsor card and advertising
    {TextId::AdFollows, "A short ad follows. It helps us!"},
    {TextId::SponsorCardTag, "SPONSOR CARD"},
    {TextId::SponsorCardGameOverTitle, "Planets still waiting for you"},
    {TextId::SponsorCardRewardTitle, "Stay to the end to unlock the planet"},
    {TextId::SponsorCardLine,
     "A card of the game's own, shown on this device: nothing is sent, nothing is stored."},
    {TextId::SponsorCardRewardLine,
     "A card of the game's own, shown on this device: nothing is sent; only the unlock is saved."},
    {TextId::SponsorCardSkip, "Skip"},
    {TextId::SponsorCardSkipReward, "Skip – no unlock"},
    {TextId::SponsorCardClose, "Close"},
    {TextId::SponsorCardCountdown, "You can close this in {n}"},
    {TextId::SponsorCardThanks, "Thank you for watching!"},
    {TextId::SponsorCardRestored, "{n}% restored"},
    // Reminder notification
    {TextId::ReminderTitle, "Your planet needs you!"},
    {TextId::ReminderBody, "Enemy ships are back in orbit. Come back and make your planet bloom again."},
};
} // namespace

// Sits in row 0 of kTables, and the compile-time order check there ties that row to
// Language::English. Texts::get asks for this column twice over: when the player reads English,
// and when another look-up gives null. If the Dutch table had no MenuPlay, get would return "Play"
// from here while Texts::has would still answer false for Dutch. A language value outside the
// tables, such as Other, ends up with these texts too, though Texts::table gives an empty span for
// it.
std::span<const TextEntry> englishTexts() {
    // The span points straight at kEnglish, whose length the compiler takes from the entries
    // listed. Being constexpr, the array is filled before any code runs, so a look-up made while
    // another file's static objects are being set up already finds the texts in place. The
    // elements are const through the span, which suits the pointers Texts::get hands out: they
    // lead to the literals themselves, and callers share them rather than owning a copy or having
    // to free one.
    return kEnglish;
}

} // namespace ob::game
