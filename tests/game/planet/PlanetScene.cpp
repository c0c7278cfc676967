/*
 * Builds and loads a planet scene for the tests and answers two questions about what has grown in
 * it. The constructor registers the planet templates, then has the world run a build function that
 * creates the objects and stores their addresses in the members. After the load it starts the
 * waves and hands the two enemies to the spawner. The queries compare the planet's grown list, or
 * each object's active flag, with the nature list in creation order. The world owns the objects,
 * so the pointers are good for as long as that scene stays loaded.
 */
#include "PlanetScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/audio/MusicController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/EnemySpawner.h"
#include "game/panels/ImageOverlay.h"
#include "game/planet/Nature.h"
#include "game/planet/PlanetController.h"
#include "game/planet/Score.h"
#include "game/player/AnimateCamera.h"
#include "game/player/PlayerController.h"
#include "scenes/PlanetTemplates.h"
#include "support/GameWorld.h"

#include <algorithm>

namespace ob::game {

PlanetScene::PlanetScene(test::GameWorld& world, PlanetSceneSetup setup) {
    // The real "LevelComplete" template, as the game registers it.
    scenes::registerPlanetTemplates();
    // The build captures the setup by value and fills the members through the captured pointer. It
    // has run by the time load returns, which the spawner calls after it depend on.
    world.load(
        [this, setup](Scene& s) {
            GameObject& shipObject = s.createObject("Ship");
            shipObject.setTag("Player");
            shipObject.transform().setPosition(setup.ship);
            ship = &shipObject.addComponent<PlayerController>();

            GameObject& labelObject = s.createObject("Score");
            label = &labelObject.addComponent<Text>("Scene label");
            // The bar is a child of the label's object and exists before Score is added. Score
            // holds this slider once the scene is loaded.
            progressBar = &s.createObject("ProgressBar", &labelObject.transform()).addComponent<Slider>();
            score = &labelObject.addComponent<Score>();

            camera = &s.createObject("Main Camera").addComponent<AnimateCamera>();

            spawner = &s.createObject("EnemySpawner").addComponent<EnemySpawner>();
            for (int i = 0; i < 2; ++i) {
                GameObject& enemy = s.createObject("Enemy");
                enemy.transform().setPosition({30, 110 + 5.f * static_cast<float>(i), 0});
                enemy.addComponent<Enemy>();
                enemies.push_back(&enemy);
            }

            GameObject& music = s.createObject("Music");
            musicVolume = &s.createObject("MusicVolume", &music.transform()).addComponent<Slider>();
            musicVolume->setValueWithoutNotify(0.8f);
            music.addComponent<MusicController>().wiring.musicVolumeSlider = musicVolume;

            GameObject& fade = s.createObject("FadeImage");
            fade.setTag("overlayImage");
            fade.addComponent<Image>();
            overlay = &fade.addComponent<ImageOverlay>();

            GameObject& root = s.createObject(setup.planetName);
            PlanetController& controller = root.addComponent<PlanetController>();
            // The spin rates are bounded by this value, so 0 leaves the planet still. It is set in
            // the build, before the start hooks run.
            if (!setup.spin) controller.tuning.speed = 0;
            planet = &controller;
            for (std::size_t i = 0; i < setup.nature.size(); ++i) {
                GameObject& plant = s.createObject("Nature" + std::to_string(i), &root.transform());
                plant.setTag("Nature");
                plant.transform().setLocalPosition(setup.nature[i]);
                plant.addComponent<Nature>();
                nature.push_back(&plant);
            }
        },
        "PlanetTest");
    spawner->startWaves();
    for (GameObject* enemy : enemies)
        spawner->track(enemy);
}

// Turns the planet's list of grown objects into positions in the nature list, so tests can compare
// plain numbers. An object that is not in the list gives -1.
std::vector<int> PlanetScene::grownOrder() const {
    std::vector<int> order;
    for (const GameObject* object : planet->activeNatureObjects()) {
        const auto at = std::find(nature.begin(), nature.end(), object);
        order.push_back(at == nature.end() ? -1 : static_cast<int>(at - nature.begin()));
    }
    return order;
}

// Counts objects that are switched on now. This can be lower than the number grown, because the
// occlusion pass switches off grown objects.
int PlanetScene::activeNatureCount() const {
    return static_cast<int>(
        std::count_if(nature.begin(), nature.end(), [](const GameObject* o) { return o->activeSelf(); }));
}

} // namespace ob::game
