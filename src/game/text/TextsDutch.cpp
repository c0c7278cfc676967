// The game's texts in Dutch, one entry per text id; sections follow TextId.h.
#include "game/text/TextEntry.h"

namespace ob::game {

namespace {
// Entries may stand in a different order without changing a look-up: Texts.cpp places each text by
// its id, not its position, and an id entered twice keeps the later text. The slot {n} must stay
// exactly as written, since Texts::withNumber searches for those three characters: "Sluiten kan
// over {n}" with 5 becomes "Sluiten kan over 5", and "{n}% hersteld" with 40 becomes "40%
// hersteld". The ammo, energy and slow motion panels spell out "Tien seconden", so that figure
// does not follow a number in the code. The player is addressed as "je".
constexpr TextEntry kDutch[] = {
    // Start and game over
    {TextId::tapToStart, "Tik om te beginnen"},
    {TextId::GameOver, "SPEL VOORBIJ"},
    // Lives, damage, growth
    {TextId::LifeLost, "Een leven verloren"},
    {TextId::Immune, "IMMUUN"},
    {TextId::NatureGrowsBack, "De natuur groeit terug!"},
    {TextId::ProgressOfThePlanet, "Vooruitgang van de planeet"},
    {TextId::PercentFigure, "{n}%"},
    {TextId::SecondsFigure, "{n} s"},
    // First-time information panels
    {TextId::PanelGenericTitle, "Verkenner"},
    {TextId::PanelGenericBody,
     "Verkenners drijven slapend achter een schild binnen. Sloop het schild en maak ze dan af."},
    {TextId::PanelRunnerTitle, "Renner"},
    {TextId::PanelRunnerBody, "Snel en breekbaar: hij vuurt zodra hij ontwaakt."},
    {TextId::PanelShielderTitle, "Schilddrager"},
    {TextId::PanelShielderBody,
     "Zijn schild weerstaat kanon en laser. Raak hem zodra hij ontwaakt. Hij kan je schild uitschakelen."},
    {TextId::PanelTeleporterTitle, "Teleporteur"},
    {TextId::PanelTeleporterBody,
     "Met schild springt hij bij elke treffer en kogels raken zijn schild niet: gebruik de laser."},
    {TextId::PanelExploderTitle, "Ontploffer"},
    {TextId::PanelExploderBody,
     "Breek zijn schild en hij laat een groeiende explosie achter. Houd je schip erbuiten."},
    {TextId::PanelBarrelTitle, "Gifvat"},
    {TextId::PanelBarrelBody, "Giftig: ertegenaan vliegen vergiftigt je schip even."},
    {TextId::PanelAmmoTitle, "Onbeperkte munitie"},
    {TextId::PanelAmmoBody, "Tien seconden sneller vuren zonder herladen."},
    {TextId::PanelEnergyTitle, "Onbeperkte energie"},
    {TextId::PanelEnergyBody, "Tien seconden een laser die nooit leeg raakt."},
    {TextId::PanelBombTitle, "Atoombom"},
    {TextId::PanelBombBody, "Vlieg ertegenaan: de schokgolf raakt elke vijand in de buurt."},
    {TextId::PanelSlowMotionTitle, "Slow motion"},
    {TextId::PanelSlowMotionBody, "Tien seconden vertraagde tijd."},
    // Splash and difficulty
    {TextId::SplashHeadphones, "Gebruik een koptelefoon voor de beste ervaring"},
    {TextId::ChooseDifficulty, "Kies de moeilijkheid"},
    {TextId::DifficultyEasy, "Makkelijk"},
    {TextId::DifficultyHard, "Moeilijk"},
    {TextId::DifficultyLegendary, "Legendarisch"},
    {TextId::Loading, "Laden..."},
    {TextId::GameReady, "Het spel is klaar"},
    // Planet menu and its buttons
    {TextId::MenuPlay, "Spelen"},
    {TextId::MenuCompleted, "Voltooid"},
    {TextId::MenuWatchAd, "Kijk naar een advertentie om te ontgrendelen"},
    {TextId::MenuTitle, "Kies een planeet"},
    {TextId::BackToMenu, "Menu"},
    {TextId::PlanetVerdant, "Groene"},
    {TextId::PlanetFrost, "Vorst"},
    {TextId::PlanetEmber, "Gloed"},
    {TextId::PlanetOchreDunes, "Okerduinen"},
    {TextId::PlanetVioletMoon, "Violette maan"},
    {TextId::PlanetRustCanyon, "Roestkloof"},
    {TextId::MenuPlanetUnlocked, "Ontgrendeld!"},
    // Settings panel
    {TextId::LanguageDevice, "Apparaat"},
    {TextId::LanguageRow, "Taal"},
    {TextId::SettingsTitle, "Instellingen"},
    {TextId::ScreenShake, "Schermschudden"},
    {TextId::SoundEffects, "Geluidseffecten"},
    {TextId::Reminders, "Herinneringen"},
    {TextId::GraphicsHigh, "Beeldkwaliteit: hoog"},
    {TextId::GraphicsLow, "Beeldkwaliteit: laag"},
    {TextId::ExportProgress, "Voortgang exporteren"},
    {TextId::ImportProgress, "Voortgang importeren"},
    {TextId::ProgressExported, "Voortgang opgeslagen:"},
    {TextId::ProgressImported, "Voortgang geïmporteerd; de oude is apart bewaard"},
    {TextId::ProgressRejected, "Geen voortgangsbestand van dit spel, of beschadigd: niets veranderd"},
    {TextId::ProgressNotSaved, "De voortgang kon niet worden opgeslagen"},
    {TextId::ProgressDropHere, "Sleep een voortgangsbestand naar dit venster"},
    // The pause, the settings' pages and their options
    {TextId::Paused, "Gepauzeerd"},
    {TextId::Resume, "Hervatten"},
    {TextId::SettingsDone, "Klaar"},
    {TextId::SwitchOn, "AAN"},
    {TextId::SwitchOff, "UIT"},
    {TextId::PageDisplay, "Beeld"},
    {TextId::PageSound, "Geluid"},
    {TextId::PageControls, "Besturing"},
    {TextId::PageGeneral, "Algemeen"},
    {TextId::ReduceEffects, "Minder effecten"},
    {TextId::MusicVolume, "Muziek"},
    {TextId::ControlSize, "Grootte bediening"},
    {TextId::LeftHanded, "Linkshandig"},
    {TextId::Resolution, "Resolutie"},
    {TextId::ResolutionAutomatic, "Automatisch"},
    {TextId::FrameRate, "Beeldsnelheid"},
    {TextId::FrameRateFull, "Volledig"},
    {TextId::Vibration, "Trillen"},
    // Sponsor card and advertising
    {TextId::AdFollows, "Er volgt een korte advertentie. Die helpt ons!"},
    {TextId::SponsorCardTag, "SPONSORKAART"},
    {TextId::SponsorCardGameOverTitle, "Planeten die nog op je wachten"},
    {TextId::SponsorCardRewardTitle, "Blijf tot het einde om de planeet te ontgrendelen"},
    {TextId::SponsorCardLine,
     "Een kaart van het spel zelf, getoond op dit apparaat: er wordt niets verzonden en niets opgeslagen."},
    {TextId::SponsorCardRewardLine, "Een kaart van het spel zelf, op dit apparaat getoond: niets wordt "
                                    "verzonden; alleen de ontgrendeling wordt bewaard."},
    {TextId::SponsorCardSkip, "Overslaan"},
    {TextId::SponsorCardSkipReward, "Overslaan – geen ontgrendeling"},
    {TextId::SponsorCardClose, "Sluiten"},
    {TextId::SponsorCardCountdown, "Sluiten kan over {n}"},
    {TextId::SponsorCardThanks, "Bedankt voor het kijken!"},
    {TextId::SponsorCardRestored, "{n}% hersteld"},
    // Reminder notification
    {TextId::ReminderTitle, "Je planeet heeft je nodig!"},
    {TextId::ReminderBody,
     "Vijandelijke schepen zijn terug in een baan om je planeet. Kom terug en laat hem weer opbloeien."},
};
} // namespace

// Texts.cpp keeps a pointer to this function in the last row of kTables, index 7, and calls it
// while building its grid on the first look-up. The grid is built once and then kept, so entries
// that changed between calls would not reach later look-ups. An id missing here leaves a null in
// the Dutch column: Texts::get then gives the English text and Texts::has answers false.
// Texts::table(Language::Dutch) calls this function directly and shows the entries without any
// fallback.
std::span<const TextEntry> dutchTexts() {
    // The array converts to a span, which holds only an address and a length, so no entry is
    // copied and a new one is counted with no number to update. The span may outlive the call
    // because kDutch has static storage duration; an array local to the function would leave it
    // dangling. The grid in Texts.cpp keeps bare pointers to the texts, which works because string
    // literals last as long as the program. A text assembled at run time would need storage that
    // lasts as long.
    return kDutch;
}

} // namespace ob::game
