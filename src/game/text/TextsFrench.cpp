// The game's texts in French, one entry per text id; sections follow TextId.h.
#include "game/text/TextEntry.h"

namespace ob::game {

namespace {
// The spacing is part of each text: French sets a space before the percent sign and before marks
// such as the colon and exclamation mark, so "{n} %" with 40 gives "40 %", where the English entry
// gives "40%". Neighbouring literals are joined with nothing between them, so the space that ends
// "n'atteignent pas son " keeps it apart from "bouclier". MenuCompleted and SettingsDone both read
// "Terminé" but are separate ids, so one can be reworded without the other. The player is
// addressed as "vous" throughout the instructions.
constexpr TextEntry kFrench[] = {
    // Start and game over
    {TextId::tapToStart, "Touchez pour commencer"},
    {TextId::GameOver, "FIN DE PARTIE"},
    // Lives, damage, growth
    {TextId::LifeLost, "Une vie perdue"},
    {TextId::Immune, "IMMUNISÉ"},
    {TextId::NatureGrowsBack, "La nature repousse !"},
    {TextId::ProgressOfThePlanet, "Le progrès de la planète"},
    {TextId::PercentFigure, "{n} %"},
    {TextId::SecondsFigure, "{n} s"},
    // First-time information panels
    {TextId::PanelGenericTitle, "Éclaireur"},
    {TextId::PanelGenericBody,
     "Les éclaireurs arrivent endormis derrière un bouclier. Usez le bouclier, puis achevez-les."},
    {TextId::PanelRunnerTitle, "Coureur"},
    {TextId::PanelRunnerBody, "Rapide et fragile : il tire dès qu'il se réveille."},
    {TextId::PanelShielderTitle, "Porte-bouclier"},
    {TextId::PanelShielderBody,
     "Son bouclier ignore canon et laser. Frappez-le une fois réveillé. Il peut neutraliser votre bouclier."},
    {TextId::PanelTeleporterTitle, "Téléporteur"},
    {TextId::PanelTeleporterBody, "Sous bouclier, il saute à chaque coup et les balles n'atteignent pas son "
                                  "bouclier : utilisez le laser."},
    {TextId::PanelExploderTitle, "Exploseur"},
    {TextId::PanelExploderBody,
     "Brisez son bouclier et il laisse une explosion qui enfle. Gardez votre vaisseau à l'écart."},
    {TextId::PanelBarrelTitle, "Baril toxique"},
    {TextId::PanelBarrelBody, "Toxique : le percuter empoisonne votre vaisseau un instant."},
    {TextId::PanelAmmoTitle, "Munitions illimitées"},
    {TextId::PanelAmmoBody, "Dix secondes de tir plus rapide, sans recharger."},
    {TextId::PanelEnergyTitle, "Énergie illimitée"},
    {TextId::PanelEnergyBody, "Dix secondes d'un laser qui ne s'épuise jamais."},
    {TextId::PanelBombTitle, "Bombe nucléaire"},
    {TextId::PanelBombBody, "Foncez dessus : son onde de choc frappe tous les ennemis autour."},
    {TextId::PanelSlowMotionTitle, "Ralenti"},
    {TextId::PanelSlowMotionBody, "Dix secondes de temps ralenti."},
    // Splash and difficulty
    {TextId::SplashHeadphones, "Utilisez un casque pour une meilleure expérience"},
    {TextId::ChooseDifficulty, "Choisissez la difficulté"},
    {TextId::DifficultyEasy, "Facile"},
    {TextId::DifficultyHard, "Difficile"},
    {TextId::DifficultyLegendary, "Légendaire"},
    {TextId::Loading, "Chargement..."},
    {TextId::GameReady, "Le jeu est prêt"},
    // Planet menu and its buttons
    {TextId::MenuPlay, "Jouer"},
    {TextId::MenuCompleted, "Terminé"},
    {TextId::MenuWatchAd, "Regarder une annonce pour débloquer"},
    {TextId::MenuTitle, "Choisissez une planète"},
    {TextId::BackToMenu, "Menu"},
    {TextId::PlanetVerdant, "Verdoyante"},
    {TextId::PlanetFrost, "Givre"},
    {TextId::PlanetEmber, "Braise"},
    {TextId::PlanetOchreDunes, "Dunes d'ocre"},
    {TextId::PlanetVioletMoon, "Lune violette"},
    {TextId::PlanetRustCanyon, "Canyon rouille"},
    {TextId::MenuPlanetUnlocked, "Débloqué !"},
    // Settings panel
    {TextId::LanguageDevice, "Appareil"},
    {TextId::LanguageRow, "Langue"},
    {TextId::SettingsTitle, "Paramètres"},
    {TextId::ScreenShake, "Tremblement de l'écran"},
    {TextId::SoundEffects, "Effets sonores"},
    {TextId::Reminders, "Rappels"},
    {TextId::GraphicsHigh, "Graphismes : élevés"},
    {TextId::GraphicsLow, "Graphismes : faibles"},
    {TextId::ExportProgress, "Exporter la progression"},
    {TextId::ImportProgress, "Importer la progression"},
    {TextId::ProgressExported, "Progression enregistrée :"},
    {TextId::ProgressImported, "Progression importée ; l'ancienne est conservée à part"},
    {TextId::ProgressRejected, "Pas un fichier de progression de ce jeu, ou abîmé : rien n'a changé"},
    {TextId::ProgressNotSaved, "La progression n'a pas pu être enregistrée"},
    {TextId::ProgressDropHere, "Déposez un fichier de progression sur cette fenêtre"},
    // The pause, the settings' pages and their options
    {TextId::Paused, "Pause"},
    {TextId::Resume, "Reprendre"},
    {TextId::SettingsDone, "Terminé"},
    {TextId::SwitchOn, "OUI"},
    {TextId::SwitchOff, "NON"},
    {TextId::PageDisplay, "Affichage"},
    {TextId::PageSound, "Son"},
    {TextId::PageControls, "Commandes"},
    {TextId::PageGeneral, "Général"},
    {TextId::ReduceEffects, "Réduire les effets"},
    {TextId::MusicVolume, "Musique"},
    {TextId::ControlSize, "Taille des commandes"},
    {TextId::LeftHanded, "Gaucher"},
    {TextId::Resolution, "Résolution"},
    {TextId::ResolutionAutomatic, "Automatique"},
    {TextId::FrameRate, "Images par seconde"},
    {TextId::FrameRateFull, "Maximale"},
    {TextId::Vibration, "Vibration"},
    // Sponsor card and advertising
    {TextId::AdFollows, "Une courte annonce suit. Elle nous aide !"},
    {TextId::SponsorCardTag, "CARTE SPONSOR"},
    {TextId::SponsorCardGameOverTitle, "Des planètes vous attendent encore"},
    {TextId::SponsorCardRewardTitle, "Restez jusqu'au bout pour débloquer la planète"},
    {TextId::SponsorCardLine,
     "Une carte du jeu lui-même, affichée sur cet appareil : rien n'est envoyé, rien n'est enregistré."},
    {TextId::SponsorCardRewardLine, "Une carte du jeu lui-même, affichée sur cet appareil : rien n'est "
                                    "envoyé ; seul le déblocage est enregistré."},
    {TextId::SponsorCardSkip, "Passer"},
    {TextId::SponsorCardSkipReward, "Passer – sans déblocage"},
    {TextId::SponsorCardClose, "Fermer"},
    {TextId::SponsorCardCountdown, "Vous pourrez fermer dans {n}"},
    {TextId::SponsorCardThanks, "Merci d'avoir regardé !"},
    {TextId::SponsorCardRestored, "{n} % restaurée"},
    // Reminder notification
    {TextId::ReminderTitle, "Votre planète a besoin de vous !"},
    {TextId::ReminderBody,
     "Les vaisseaux ennemis sont de retour en orbite. Revenez faire refleurir votre planète."},
};
} // namespace

// Row 2 of kTables points here, and that number has to match the value of Language::French,
// because the grid and Texts::table both pick a language by index. The array sits in an unnamed
// namespace, so other source files cannot name it and reach the entries through this function;
// kFrench can be renamed or split without touching them as long as the span still covers the
// texts. An id dropped from it makes French players read the English wording for that one text,
// not for the whole language.
std::span<const TextEntry> frenchTexts() {
    // The implicit conversion builds the span from the array's address and its element count, so
    // adding an entry above is enough for it to be seen. The array outlives the call, which keeps
    // the span valid for a caller that stores it. The texts behind it are plain char strings: an
    // accented letter such as the one in "Résolution" can take more than one byte, so a length in
    // bytes is not a count of letters. Filling {n} is unaffected, since the slot is matched whole
    // and the other bytes are copied as they are.
    return kFrench;
}

} // namespace ob::game
