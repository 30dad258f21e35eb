/*
 * Runs the services behind a loopback server, or acts as a small client that confirms a task on a
 * running one. Arguments decides between the two. serve() creates the services, then the server,
 * then a note of the address in the user's folder, and waits for a stop signal; confirm() reads
 * that note when no port is given. A single mutex makes requests take turns and also holds them
 * back until the start is complete.
 */
#include "standin/loopback.h"
#include "standin/services.h"

#include <nlohmann/json.hpp>

#include <csignal>
#include <fstream>
#include <iostream>
#include <mutex>

namespace {

namespace fs = std::filesystem;
using namespace standin;

constexpr const char* usage = R"(Usage: marlox-services [--port N] [--data DIR]
       marlox-services [--port N] confirm PLAYER TASK

Stands in for the promo, profile and score services, on this machine only. The first line of output is
the base address of all three; the text messages that it would send follow.

  --port N     the port; 0, the default, takes a free one
  --data DIR   where the database and the editable promotion.json are kept
  confirm      as a promoter, confirm a player's QR task on the stand-in started last, or on that of --port
)";

// An empty XDG_DATA_HOME counts as unset. Without HOME the folder lies below the current
// directory.
fs::path userFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (data && *data ? data : fs::path(home ? home : ".") / ".local/share") / "marlox-services";
}

struct Arguments {
    int port = 0;
    fs::path folder = userFolder();
    std::vector<std::string> words;
    bool help = false;

    explicit Arguments(const std::vector<std::string>& given) {
        for (auto word = given.begin(); word != given.end(); ++word) {
            // Moves the loop's own iterator, so the value is not read again as an argument. The
            // option's name is copied beforehand because the iterator has moved on by the time the
            // message is built.
            const auto value = [&, name = *word] {
                if (++word == given.end() || word->empty())
                    throw std::runtime_error(name + " needs a value");
                return *word;
            };
            if (*word == "--help" || *word == "-h")
                help = true;
            else if (*word == "--port")
                port = portNumber(value());
            else if (*word == "--data")
                folder = value();
            else if (word->starts_with("--"))
                throw std::runtime_error("unknown option " + *word);
            else
                words.push_back(*word);
        }
    }

    static int portNumber(const std::string& text) {
        // The checks run from left to right: at most five characters, then digits only, so stoi
        // sees no more than 99999 and cannot overflow. An empty text does not get here, as value()
        // refuses it.
        if (text.size() > 5 || text.find_first_not_of("0123456789") != text.npos || std::stoi(text) > 65535)
            throw std::runtime_error("--port takes a number from 0 to 65535");
        return std::stoi(text);
    }
};

/// Tells `confirm` where the stand-in started last is listening.
class AddressNote {
public:
    // Failures are ignored: the server works without the note, and confirm can still be given
    // --port.
    explicit AddressNote(std::string address) : address_(std::move(address)) {
        std::error_code ignored;
        fs::create_directories(userFolder(), ignored);
        std::ofstream(file()) << address_ << '\n';
    }

    ~AddressNote() {
        std::error_code ignored;
        if (read() == address_)
            fs::remove(file(), ignored);
    }

    // Gives an empty text when there is no note, which confirm() takes to mean that nothing is
    // running.
    static std::string read() {
        std::string address;
        std::ifstream(file()) >> address;
        return address;
    }

private:
    static fs::path file() { return userFolder() / "address"; }

    std::string address_;
};

void printText(const std::string& number, const std::string& text) {
    // Only the last two characters are shown, so 5551234 appears as 34. The minimum keeps the
    // subtraction from wrapping around for shorter numbers.
    const std::string ending = number.substr(number.size() - std::min<std::size_t>(number.size(), 2));
    // Escaping keeps a line break in the number from splitting the output line.
    std::cout << "Text message to the number ending in " << escape(ending) << ": " << text << std::endl;
}

void serve(const Arguments& arguments) {
    // Blocked before any thread starts, so that only sigwait sees them.
    sigset_t stops;
    sigemptyset(&stops);
    for (const int stop : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stops, stop);
    // Threads inherit the mask, which is why this precedes the server's creation.
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    // Declared before the server so that it is destroyed after it; the handler uses the services
    // until the server's threads have been joined.
    Services services({arguments.folder, printText});
    std::mutex turn;
    // The server answers as soon as it is constructed, but its handler waits for this lock until
    // the base address is set. Earlier answers would carry media links without the right address.
    std::unique_lock starting(turn);
    const LoopbackServer server(arguments.port, [&](const Request& request) {
        // The handler runs on several threads, while the services and their database are shared.
        const std::lock_guard lock(turn);
        const Response response = services.answer(request);
        if (response.status >= 400)
            std::cerr << "marlox-services: refused a request: " << response.body << '\n';
        return response;
    });
    services.promo().setBaseAddress(server.address());
    const AddressNote note(server.address());
    // Printed while requests are still held back, so no text message can come before the address.
    std::cout << server.address() << std::endl;
    starting.unlock();

    int received = 0;
    // Returning from here destroys the note first, then the server, then the services.
    sigwait(&stops, &received);
}

void confirm(int port, const std::string& player, const std::string& task) {
    // Port 0 means that none was given.
    const std::string address = port ? "http://127.0.0.1:" + std::to_string(port) : AddressNote::read();
    if (address.empty())
        throw std::runtime_error("no stand-in is running");
    // PLAYER is the id that the QR code carries, which is already escaped once.
    const Response response =
        send(address, {"POST", "/promoter/confirm", "uid=" + escape(player) + "&tid=" + escape(task)});
    // Parsed before the status is checked, because a refusal carries its reason in the same JSON
    // form.
    const Json reply = Json::parse(response.body);
    if (response.status != 200)
        throw std::runtime_error(reply.value("error", "refused"));
    std::cout << reply.value("success", "") << '\n';
}

} // namespace

// The handler covers the whole body, so a failure in parsing, serving or confirming ends as one
// line on the error stream and exit status 1.
int main(int argc, char** argv) try {
    const Arguments arguments({argv + 1, argv + argc});
    if (arguments.help)
        std::cout << usage;
    else if (arguments.words.empty())
        serve(arguments);
    else if (arguments.words.size() == 3 && arguments.words[0] == "confirm")
        confirm(arguments.port, arguments.words[1], arguments.words[2]);
    else
        throw std::runtime_error("expected no command, or confirm PLAYER TASK");
    return 0;
} catch (const std::exception& problem) {
    std::cerr << "marlox-services: " << problem.what() << '\n';
    return 1;
}
