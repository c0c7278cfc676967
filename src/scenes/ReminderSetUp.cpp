#include "scenes/ReminderSetUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/services/MobileNotificationManager.h"

namespace ob::scenes {

void addReminder(Scene& scene) {
    auto& m = scene.createObject("MobileNotificationManager").addComponent<game::MobileNotificationManager>();
    m.tituloIngles = "Your planet needs you!";
    m.textoIngles = "Enemy ships are back in orbit. Come back and make your planet bloom again.";
    m.tituloEspañol = "¡Tu planeta te necesita!";
    m.textoEspañol = "Las naves enemigas han vuelto a la órbita. Vuelve y haz que tu planeta florezca de nuevo.";
    m.tituloFrances = "Votre planète a besoin de vous !";
    m.textoFrances = "Les vaisseaux ennemis sont de retour en orbite. Revenez faire refleurir votre planète.";
    m.tituloAleman = "Dein Planet braucht dich!";
    m.textoAleman = "Feindliche Schiffe sind zurück im Orbit. Komm zurück und lass deinen Planeten wieder aufblühen.";
    m.tituloRuso = "Ваша планета ждёт вас!";
    m.textoRuso = "Вражеские корабли снова на орбите. Возвращайтесь, и ваша планета снова расцветёт.";
    m.tituloPortuges = "O seu planeta precisa de você!";
    m.textoPortuges = "As naves inimigas voltaram à órbita. Volte e faça o seu planeta florescer de novo.";
    m.tituloItaliano = "Il tuo pianeta ha bisogno di te!";
    m.textoItaliano = "Le navi nemiche sono tornate in orbita. Torna e fai rifiorire il tuo pianeta.";
    m.tituloNeerlandes = "Je planeet heeft je nodig!";
    m.textoNeerlandes = "Vijandelijke schepen zijn terug in een baan om je planeet. Kom terug en laat hem weer opbloeien.";
}

} // namespace ob::scenes
