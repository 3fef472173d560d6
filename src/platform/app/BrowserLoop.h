#pragma once

#include <functional>

namespace triada {

class Engine;
class SqlitePreferencesStore;

// The game in a web page: the browser calls the frame on each of its animation frames (paced to
// the display), the saves are synced to the page's storage after writes, and the page can read
// the game's state and flush the saves before it goes away. Only the browser build has it.
class BrowserLoop {
public:
    // Hands the frame to the browser and does not return: the caller's locals stay alive, as
    // the stack is left in place while the browser runs the loop. `frame` returns false when
    // the game is closed.
    [[noreturn]] static void run(Engine& engine, SqlitePreferencesStore& store, std::function<bool()> frame);
};

} // namespace triada
