// triada-prefs: inspect and edit a save store from the command line.

#include "platform/prefs/SqlitePreferencesStore.h"
#include "platform/prefs/StoreLockedError.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

using namespace triada;

namespace {

// Scripts can tell the two apart: 1 means that the command was understood but failed, 2 that it
// was malformed.
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

const char* const kUsage = R"(usage: triada-prefs FILE COMMAND

Reads or edits the game's save store FILE (a SQLite file written by the game).

commands:
  list                                one line per key: KEY<TAB>TYPE<TAB>VALUE, sorted by key
  get KEY                             print the value of KEY
  set KEY int|float|string VALUE      store VALUE under KEY with the given type
  delete KEY                          remove KEY
  delete-all                          remove every key

The game must not be running on the same FILE. Exit status: 0 on success, 1 when the
command failed (missing key, unreadable or locked store), 2 on a usage error.
)";

// Thrown for a malformed command line. Its own type lets main answer with the usage text and
// kExitUsage, where other exceptions give kExitFailed.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Tabs and line breaks would break the one-line-per-key listing.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        // The backslash is doubled so that the listing stays unambiguous: a real tab prints as \t,
        // while a stored backslash followed by t prints as \\t.
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

// Accepts the text only when from_chars consumes all of it, so "12x", " 12" and "+12" are refused.
// For int, 2147483648 exceeds 32 bits and is reported as out of range. Parsing does not depend on
// the locale, so the decimal separator is a point.
template <typename T> T parseNumber(const std::string& text, const char* typeName) {
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty())
        throw UsageError("'" + text + "' is not a valid " + typeName + " value" +
                         (ec == std::errc::result_out_of_range ? " (out of range)" : ""));
    return value;
}

// `count` includes FILE and COMMAND, which is why "set KEY TYPE VALUE" needs 5. Surplus arguments
// are refused too, so an unquoted value with spaces is an error instead of being cut short.
void expectArgs(const std::vector<std::string>& args, std::size_t count, const char* form) {
    if (args.size() != count) throw UsageError(std::string("expected: triada-prefs FILE ") + form);
}

// Checks everything about the command line before the store is opened; `args` leaves out the
// program name. Returns the exit status for failures it reports itself and throws for the rest.
int run(const std::vector<std::string>& args) {
    // Must come first, as the next two lines index args[0] and args[1].
    if (args.size() < 2) throw UsageError("missing FILE or COMMAND");
    const std::string& file = args[0];
    const std::string& command = args[1];
    // Used twice: to recognise the command and, further down, to refuse reading a file that does
    // not exist.
    const bool reads = command == "list" || command == "get";
    const bool known = reads || command == "set" || command == "delete" || command == "delete-all";
    if (!known) throw UsageError("unknown command '" + command + "'");
    if (command == "list") expectArgs(args, 2, "list");
    if (command == "get") expectArgs(args, 3, "get KEY");
    if (command == "set") expectArgs(args, 5, "set KEY int|float|string VALUE");
    if (command == "delete") expectArgs(args, 3, "delete KEY");
    if (command == "delete-all") expectArgs(args, 2, "delete-all");

    // Parse the value before touching the file, so a typo never creates or changes a store.
    PrefValue newValue;
    // The alternative placed in newValue records the chosen type, and the set branch below picks
    // the setter from it. The count check above guarantees args[3] and args[4].
    if (command == "set") {
        const std::string& type = args[3];
        if (type == "int")
            newValue = parseNumber<std::int32_t>(args[4], "int");
        else if (type == "float")
            newValue = parseNumber<float>(args[4], "float");
        else if (type == "string")
            newValue = args[4];
        else
            throw UsageError("unknown type '" + type + "' (expected int, float or string)");
    }
    // Only list and get stop here; the commands that write go on to open the store.
    if (reads && !std::filesystem::exists(file)) {
        std::cerr << "triada-prefs: no save store at " << file << "\n";
        return kExitFailed;
    }

    // The tool runs alone on the store (the lock sees to it): SQLite's index stays in memory,
    // so a full disk or a leftover index file of a crashed game does not stop it reading.
    auto store = SqlitePreferencesStore::open(file, PrefsDatabase::Sharing::Exclusive);
    // The report goes to stderr, so output piped from list or get holds only data, and the command
    // carries on.
    if (!store->openReport().empty()) std::cerr << "triada-prefs: " << store->openReport() << "\n";

    if (command == "list") {
        for (const std::string& key : store->keys()) {
            // Dereferenced without a check: this relies on keys() naming only keys that lookup()
            // finds.
            const PrefValue value = *store->lookup(key);
            std::cout << escaped(key) << '\t' << typeName(typeOf(value)) << '\t'
                      << escaped(formatValue(value)) << '\n';
        }
    } else if (command == "get") {
        const std::optional<PrefValue> value = store->lookup(args[2]);
        if (!value) {
            std::cerr << "triada-prefs: key '" << args[2] << "' is not in " << file << "\n";
            return kExitFailed;
        }
        // Printed without escaping, unlike list, so a value with line breaks spans several lines.
        std::cout << formatValue(*value) << '\n';
    } else if (command == "set") {
        // Matches the type parsed earlier. The last branch can take the string without a test
        // because set stores one of just three alternatives.
        if (const auto* i = std::get_if<std::int32_t>(&newValue))
            store->setInt(args[2], *i);
        else if (const auto* f = std::get_if<float>(&newValue))
            store->setFloat(args[2], *f);
        else
            store->setString(args[2], std::get<std::string>(newValue));
    } else if (command == "delete") {
        // Deleting an absent key is reported as a failure, so a mistyped key does not pass for
        // success.
        if (!store->hasKey(args[2])) {
            std::cerr << "triada-prefs: key '" << args[2] << "' is not in " << file << "\n";
            return kExitFailed;
        }
        store->deleteKey(args[2]);
    } else {
        store->deleteAll();
    }
    // Closed before the check, so that writeFailing() is asked once the store has finished its
    // work. Without the check, a set or delete that did not reach the file would still exit with
    // 0.
    store->close();
    if (store->writeFailing()) {
        std::cerr << "triada-prefs: could not write " << file << ": " << store->lastWriteError() << "\n";
        return kExitFailed;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Help is asked for in place of FILE or COMMAND, so a stored value may still read "--help".
    const auto isHelp = [](const std::string& a) { return a == "--help" || a == "-h"; };
    // Help that was asked for goes to stdout with status 0; after a usage error the same text goes
    // to stderr with status 2.
    if (!args.empty() && (isHelp(args[0]) || (args.size() > 1 && isHelp(args[1])))) {
        std::cout << kUsage;
        return 0;
    }
    try {
        return run(args);
    } catch (const UsageError& e) {
        // This handler has to precede the one for std::exception, from which UsageError derives:
        // the first match wins, and the usage text would not be shown.
        std::cerr << "triada-prefs: " << e.what() << "\n\n" << kUsage;
        return kExitUsage;
    } catch (const StoreLockedError& e) {
        std::cerr << "triada-prefs: " << e.what() << "\n";
        return kExitFailed;
    } catch (const std::exception& e) {
        std::cerr << "triada-prefs: " << e.what() << "\n";
        return kExitFailed;
    }
}
