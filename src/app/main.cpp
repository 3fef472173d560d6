/*
 * Hands the game's type registration, modules, screenshot and vsync functions to the platform's
 * application runner and returns its exit code.
 */
#include "game/GameModules.h"
#include "game/GameTypes.h"
#include "platform/app/Application.h"

int main(int argc, char** argv) {
    triada::AppHooks hooks;
    hooks.registerTypes = triada::registerAllTypes;
    hooks.installModules = triada::installGameModules;
    hooks.screenshot = triada::saveGameScreenshot;
    hooks.vsync = triada::gameWindowHasVsync;
    return triada::runApplication(argc, argv, hooks);
}
