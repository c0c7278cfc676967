// The game's texts in Italian, one entry per text id; sections follow TextId.h.
#include "game/text/TextEntry.h"

namespace ob::game {

namespace {
// SwitchOn reads "SÌ" with its accent, since "si" without one is a different Italian word; the
// switch labels thus answer yes and no rather than on and off. SponsorCardRewardLine is joined
// from two literals, and the space after "niente" keeps it apart from "viene". Texts::withNumber
// replaces only the slot, so "Potrai chiudere tra {n}" with 4 gives "Potrai chiudere tra 4" with
// no unit added. "Dieci secondi" is fixed wording in the ammo, energy and slow motion panels, to
// be edited by hand if those times change.
constexpr TextEntry kItalian[] = {
    // Start and game over
    {TextId::tapToStart, "Tocca per iniziare"},
    {TextId::GameOver, "FINE PARTITA"},
    // Lives, damage, growth
    {TextId::LifeLost, "Una vita persa"},
    {TextId::Immune, "IMMUNE"},
    {TextId::NatureGrowsBack, "La natura ricresce!"},
    {TextId::ProgressOfThePlanet, "Il progresso del pianeta"},
    {TextId::PercentFigure, "{n}%"},
    {TextId::SecondsFigure, "{n} s"},
    // First-time information panels
    {TextId::PanelGenericTitle, "Esploratore"},
    {TextId::PanelGenericBody,
     "Gli esploratori arrivano addormentati dietro uno scudo. Logora lo scudo, poi finiscili."},
    {TextId::PanelRunnerTitle, "Corridore"},
    {TextId::PanelRunnerBody, "Veloce e fragile: spara appena si sveglia."},
    {TextId::PanelShielderTitle, "Scudiero"},
    {TextId::PanelShielderBody,
     "Il suo scudo respinge cannone e laser. Colpiscilo quando si sveglia. Può disattivare il tuo scudo."},
    {TextId::PanelTeleporterTitle, "Teletrasportatore"},
    {TextId::PanelTeleporterBody,
     "Con lo scudo salta a ogni colpo e i proiettili non toccano lo scudo: usa il laser."},
    {TextId::PanelExploderTitle, "Esplosivo"},
    {TextId::PanelExploderBody,
     "Rompi il suo scudo e lascia un'esplosione che cresce. Tieni la nave lontana."},
    {TextId::PanelBarrelTitle, "Barile tossico"},
    {TextId::PanelBarrelBody, "Tossico: urtarlo avvelena la nave per un momento."},
    {TextId::PanelAmmoTitle, "Munizioni infinite"},
    {TextId::PanelAmmoBody, "Dieci secondi di fuoco più rapido senza ricaricare."},
    {TextId::PanelEnergyTitle, "Energia infinita"},
    {TextId::PanelEnergyBody, "Dieci secondi di un laser che non si esaurisce mai."},
    {TextId::PanelBombTitle, "Bomba nucleare"},
    {TextId::PanelBombBody, "Volaci contro: l'onda d'urto colpisce ogni nemico intorno."},
    {TextId::PanelSlowMotionTitle, "Rallentatore"},
    {TextId::PanelSlowMotionBody, "Dieci secondi di tempo rallentato."},
    // Splash and difficulty
    {TextId::SplashHeadphones, "Usa le cuffie per un'esperienza migliore"},
    {TextId::ChooseDifficulty, "Scegli la difficoltà"},
    {TextId::DifficultyEasy, "Facile"},
    {TextId::DifficultyHard, "Difficile"},
    {TextId::DifficultyLegendary, "Leggendario"},
    {TextId::Loading, "Caricamento..."},
    {TextId::GameReady, "Il gioco è pronto"},
    // Planet menu and its buttons
    {TextId::MenuPlay, "Giocare"},
    {TextId::MenuCompleted, "Completato"},
    {TextId::MenuWatchAd, "guarda un annuncio da sbloccare"},
    {TextId::MenuTitle, "Scegli un pianeta"},
    {TextId::BackToMenu, "Menu"},
    {TextId::PlanetVerdant, "Verdeggiante"},
    {TextId::PlanetFrost, "Brina"},
    {TextId::PlanetEmber, "Brace"},
    {TextId::PlanetOchreDunes, "Dune d'ocra"},
    {TextId::PlanetVioletMoon, "Luna viola"},
    {TextId::PlanetRustCanyon, "Canyon ruggine"},
    {TextId::MenuPlanetUnlocked, "Sbloccato!"},
    // Settings panel
    {TextId::LanguageDevice, "Dispositivo"},
    {TextId::LanguageRow, "Lingua"},
    {TextId::SettingsTitle, "Impostazioni"},
    {TextId::ScreenShake, "Tremolio dello schermo"},
    {TextId::SoundEffects, "Effetti sonori"},
    {TextId::Reminders, "Promemoria"},
    {TextId::GraphicsHigh, "Grafica: alta"},
    {TextId::GraphicsLow, "Grafica: bassa"},
    {TextId::ExportProgress, "Esporta progressi"},
    {TextId::ImportProgress, "Importa progressi"},
    {TextId::ProgressExported, "Progressi salvati:"},
    {TextId::ProgressImported, "Progressi importati; quelli precedenti sono messi da parte"},
    {TextId::ProgressRejected,
     "Non è un file di progressi di questo gioco, o è danneggiato: nulla è cambiato"},
    {TextId::ProgressNotSaved, "Impossibile salvare i progressi"},
    {TextId::ProgressDropHere, "Trascina un file di progressi su questa finestra"},
    // The pause, the settings' pages and their options
    {TextId::Paused, "In pausa"},
    {TextId::Resume, "Riprendi"},
    {TextId::SettingsDone, "Fatto"},
    {TextId::SwitchOn, "SÌ"},
    {TextId::SwitchOff, "NO"},
    {TextId::PageDisplay, "Schermo"},
    {TextId::PageSound, "Audio"},
    {TextId::PageControls, "Comandi"},
    {TextId::PageGeneral, "Generale"},
    {TextId::ReduceEffects, "Riduci effetti"},
    {TextId::MusicVolume, "Musica"},
    {TextId::ControlSize, "Dimensione comandi"},
    {TextId::LeftHanded, "Mancino"},
    {TextId::Resolution, "Risoluzione"},
    {TextId::ResolutionAutomatic, "Automatica"},
    {TextId::FrameRate, "Fotogrammi al secondo"},
    {TextId::FrameRateFull, "Massima"},
    {TextId::Vibration, "Vibrazione"},
    // Sponsor card and advertising
    {TextId::AdFollows, "Segue un breve annuncio. Ci aiuta!"},
    {TextId::SponsorCardTag, "SCHEDA SPONSOR"},
    {TextId::SponsorCardGameOverTitle, "Pianeti che ti aspettano ancora"},
    {TextId::SponsorCardRewardTitle, "Resta fino alla fine per sbloccare il pianeta"},
    {TextId::SponsorCardLine,
     "Una scheda del gioco stesso, mostrata su questo dispositivo: niente viene inviato, niente salvato."},
    {TextId::SponsorCardRewardLine, "Una scheda del gioco stesso, mostrata su questo dispositivo: niente "
                                    "viene inviato; si salva solo lo sblocco."},
    {TextId::SponsorCardSkip, "Salta"},
    {TextId::SponsorCardSkipReward, "Salta – niente sblocco"},
    {TextId::SponsorCardClose, "Chiudi"},
    {TextId::SponsorCardCountdown, "Potrai chiudere tra {n}"},
    {TextId::SponsorCardThanks, "Grazie per la visione!"},
    {TextId::SponsorCardRestored, "{n}% ripristinato"},
    // Reminder notification
    {TextId::ReminderTitle, "Il tuo pianeta ha bisogno di te!"},
    {TextId::ReminderBody, "Le navi nemiche sono tornate in orbita. Torna e fai rifiorire il tuo pianeta."},
};
} // namespace

// Row 6 of kTables holds the pointer to this function, between Portuguese and Dutch. It is called
// through that pointer for the grid and for Texts::table(Language::Italian), so its signature has
// to stay the same as that of the other language functions: no arguments, and a span of const
// entries as the result. The two routes differ on a gap: the grid leaves a null that Texts::get
// replaces with English, while table just returns the entries written here, which makes it the one
// to use for seeing what Italian itself provides.
std::span<const TextEntry> italianTexts() {
    // Returning the array by name works because std::span converts from it and takes the length
    // along, so the range loop in Texts.cpp stops after the last entry without an end marker. No
    // empty entry should be added to close the list, as it would be read like the others and could
    // blank the text of whichever id it carried. The storage is static and constant, so repeated
    // calls give the same view, and it can be read from several threads at once without a lock.
    return kItalian;
}

} // namespace ob::game
