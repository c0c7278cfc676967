// The game's texts in German, one entry per text id; sections follow TextId.h.
#include "game/text/TextEntry.h"

namespace ob::game {

namespace {
// Two entries, PanelShielderBody and SponsorCardRewardLine, are split over two literals that the
// compiler joins with nothing in between. The space at the end of the first half is therefore
// needed: without it "Er " and "kann" would run together as "Erkann". A comma between the halves
// would no longer make one text. Percent figures carry a space, so "{n} % wiederhergestellt" with
// 75 becomes "75 % wiederhergestellt". The player is addressed with the informal "du", as in "Dein
// Planet braucht dich!", and new texts should keep to it.
constexpr TextEntry kGerman[] = {
    // Start and game over
    {TextId::tapToStart, "Zum Starten tippen"},
    {TextId::GameOver, "SPIEL VORBEI"},
    // Lives, damage, growth
    {TextId::LifeLost, "Ein Leben verloren"},
    {TextId::Immune, "IMMUN"},
    {TextId::NatureGrowsBack, "Die Natur wächst nach!"},
    {TextId::ProgressOfThePlanet, "Der Fortschritt des Planeten"},
    {TextId::PercentFigure, "{n} %"},
    {TextId::SecondsFigure, "{n} s"},
    // First-time information panels
    {TextId::PanelGenericTitle, "Späher"},
    {TextId::PanelGenericBody,
     "Späher treiben schlafend hinter einem Schild heran. Zermürbe den Schild, dann erledige sie."},
    {TextId::PanelRunnerTitle, "Renner"},
    {TextId::PanelRunnerBody, "Schnell und zerbrechlich: Er schießt, sobald er erwacht."},
    {TextId::PanelShielderTitle, "Schildträger"},
    {TextId::PanelShielderBody, "Sein Schild hält Kanone und Laser stand. Triff ihn, sobald er erwacht. Er "
                                "kann deinen Schild ausschalten."},
    {TextId::PanelTeleporterTitle, "Teleporter"},
    {TextId::PanelTeleporterBody,
     "Mit Schild springt er bei jedem Treffer, und Kugeln erreichen seinen Schild nicht: Nimm den Laser."},
    {TextId::PanelExploderTitle, "Sprenger"},
    {TextId::PanelExploderBody,
     "Brich seinen Schild, und er hinterlässt eine wachsende Explosion. Halte dein Schiff fern."},
    {TextId::PanelBarrelTitle, "Giftfass"},
    {TextId::PanelBarrelBody, "Giftig: Fliegst du hinein, wird dein Schiff kurz vergiftet."},
    {TextId::PanelAmmoTitle, "Endlose Munition"},
    {TextId::PanelAmmoBody, "Zehn Sekunden schnelleres Feuer ohne Nachladen."},
    {TextId::PanelEnergyTitle, "Endlose Energie"},
    {TextId::PanelEnergyBody, "Zehn Sekunden Laser, der nie versiegt."},
    {TextId::PanelBombTitle, "Atombombe"},
    {TextId::PanelBombBody, "Flieg hinein: Ihre Druckwelle trifft jeden Gegner ringsum."},
    {TextId::PanelSlowMotionTitle, "Zeitlupe"},
    {TextId::PanelSlowMotionBody, "Zehn Sekunden verlangsamte Zeit."},
    // Splash and difficulty
    {TextId::SplashHeadphones, "Für das beste Erlebnis Kopfhörer verwenden"},
    {TextId::ChooseDifficulty, "Wähle den Schwierigkeitsgrad"},
    {TextId::DifficultyEasy, "Leicht"},
    {TextId::DifficultyHard, "Schwer"},
    {TextId::DifficultyLegendary, "Legendär"},
    {TextId::Loading, "Wird geladen..."},
    {TextId::GameReady, "Das Spiel ist bereit"},
    // Planet menu and its buttons
    {TextId::MenuPlay, "Spielen"},
    {TextId::MenuCompleted, "Abgeschlossen"},
    {TextId::MenuWatchAd, "Eine Anzeige zum Freischalten ansehen"},
    {TextId::MenuTitle, "Wähle einen Planeten"},
    {TextId::BackToMenu, "Menü"},
    {TextId::PlanetVerdant, "Grünland"},
    {TextId::PlanetFrost, "Frost"},
    {TextId::PlanetEmber, "Glut"},
    {TextId::PlanetOchreDunes, "Ockerdünen"},
    {TextId::PlanetVioletMoon, "Violetter Mond"},
    {TextId::PlanetRustCanyon, "Rostschlucht"},
    {TextId::MenuPlanetUnlocked, "Freigeschaltet!"},
    // Settings panel
    {TextId::LanguageDevice, "Gerät"},
    {TextId::LanguageRow, "Sprache"},
    {TextId::SettingsTitle, "Einstellungen"},
    {TextId::ScreenShake, "Bildschirmwackeln"},
    {TextId::SoundEffects, "Soundeffekte"},
    {TextId::Reminders, "Erinnerungen"},
    {TextId::GraphicsHigh, "Grafik: hoch"},
    {TextId::GraphicsLow, "Grafik: niedrig"},
    {TextId::ExportProgress, "Fortschritt exportieren"},
    {TextId::ImportProgress, "Fortschritt importieren"},
    {TextId::ProgressExported, "Fortschritt gespeichert:"},
    {TextId::ProgressImported, "Fortschritt importiert; der alte bleibt aufbewahrt"},
    {TextId::ProgressRejected, "Keine Fortschrittsdatei dieses Spiels oder beschädigt: nichts geändert"},
    {TextId::ProgressNotSaved, "Der Fortschritt konnte nicht gespeichert werden"},
    {TextId::ProgressDropHere, "Zieh eine Fortschrittsdatei auf dieses Fenster"},
    // The pause, the settings' pages and their options
    {TextId::Paused, "Pausiert"},
    {TextId::Resume, "Weiter"},
    {TextId::SettingsDone, "Fertig"},
    {TextId::SwitchOn, "AN"},
    {TextId::SwitchOff, "AUS"},
    {TextId::PageDisplay, "Anzeige"},
    {TextId::PageSound, "Ton"},
    {TextId::PageControls, "Steuerung"},
    {TextId::PageGeneral, "Allgemein"},
    {TextId::ReduceEffects, "Effekte reduzieren"},
    {TextId::MusicVolume, "Musik"},
    {TextId::ControlSize, "Steuerungsgröße"},
    {TextId::LeftHanded, "Linkshänder"},
    {TextId::Resolution, "Auflösung"},
    {TextId::ResolutionAutomatic, "Automatisch"},
    {TextId::FrameRate, "Bildrate"},
    {TextId::FrameRateFull, "Voll"},
    {TextId::Vibration, "Vibration"},
    // Sponsor card and advertising
    {TextId::AdFollows, "Gleich folgt kurze Werbung. Sie hilft uns!"},
    {TextId::SponsorCardTag, "SPONSORKARTE"},
    {TextId::SponsorCardGameOverTitle, "Planeten, die noch auf dich warten"},
    {TextId::SponsorCardRewardTitle, "Bleib bis zum Ende, um den Planeten freizuschalten"},
    {TextId::SponsorCardLine,
     "Eine Karte des Spiels selbst, auf diesem Gerät gezeigt: nichts wird gesendet, nichts gespeichert."},
    {TextId::SponsorCardRewardLine, "Eine Karte des Spiels selbst, auf diesem Gerät gezeigt: nichts wird "
                                    "gesendet; nur die Freischaltung wird gespeichert."},
    {TextId::SponsorCardSkip, "Überspringen"},
    {TextId::SponsorCardSkipReward, "Überspringen – ohne Freischalten"},
    {TextId::SponsorCardClose, "Schließen"},
    {TextId::SponsorCardCountdown, "Schließen möglich in {n}"},
    {TextId::SponsorCardThanks, "Danke fürs Zuschauen!"},
    {TextId::SponsorCardRestored, "{n} % wiederhergestellt"},
    // Reminder notification
    {TextId::ReminderTitle, "Dein Planet braucht dich!"},
    {TextId::ReminderBody,
     "Feindliche Schiffe sind zurück im Orbit. Komm zurück und lass deinen Planeten wieder aufblühen."},
};
} // namespace

// German is row 3 of kTables, after French and before Russian; the rows follow the enumerators of
// Language, not the alphabet. While the grid is built, the entries from here are written to column
// 3, each at the position given by its id. An entry whose id is at or past kTextCount is skipped
// at that point, though Texts::table would still list it. Because the grid keeps the text
// pointers, later look-ups in German do not call this function again and cost the same wherever an
// entry stands in the array.
std::span<const TextEntry> germanTexts() {
    // What goes back is a view of the array, not a copy: two machine words on common platforms,
    // however many texts there are. Its length comes from the array's type, which would be lost if
    // a bare pointer to the first entry were returned instead. The view and the literals it leads
    // to stay valid until the program ends, so the grid in Texts.cpp can keep the pointers after
    // the span itself is gone. Moving kGerman inside the function would need static to keep that
    // true.
    return kGerman;
}

} // namespace ob::game
