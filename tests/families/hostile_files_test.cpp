// Files lose nothing, and no file hangs an applet: configuration and LUT
// files that are empty, cut short, of another applet or kind, garbled, too
// large, or no regular file at all are refused with their code without
// blocking, and leave the tables, the design and every getter as they were;
// a save that fails part-way keeps the previous file; two processes saving to
// one path leave one whole save while every load in between succeeds; and a
// text saved with a line break in it comes back as what the file kept,
// never as a key. FIFOs, devices, file-size limits and second processes are
// POSIX's: those cases run on Linux only.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "../framework/temp_files.h"
#include "family_fixture.h"
#include "hang_guard.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using velk::test::AppletUnderTest;
using velk::test::readFile;
using velk::test::scratchPath;
using velk::test::withKey;
namespace sdk = velk::applets::sdk;

// The largest file a load reads of each kind: far above what a save writes
// (3 to 7 KB of configuration, at most about 150 KB of LUT).
constexpr std::uintmax_t kLargestConfiguration = std::uintmax_t{256} << 10;
constexpr std::uintmax_t kLargestLutFile = std::uintmax_t{1} << 20;

// A hostile file: how it is made from the file a save wrote (at `path`), and
// the code its load answers.
struct Hostile {
    const char* name;
    std::int32_t code;
    std::function<void(const std::string& saved, const std::string& path)> make;
};

void writeFile(const std::string& path, const std::string& content) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(content.data(), 1, content.size(), file);
    std::fclose(file);
}
std::string garbled(std::size_t size) {
    std::mt19937 random(41);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}
// `text` with the first `from` after `after` replaced by `to`.
std::string edited(std::string text, const std::string& from, const std::string& to, std::size_t after = 0) {
    const std::size_t at = text.find(from, after);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << from;
        return text;
    }
    return text.replace(at, from.size(), to);
}

// What every kind of file shares: gone from the name, larger than `largest`,
// the kinds that are no regular file, and a regular file that reports 0
// bytes whatever it holds (read as empty, so refused like an empty file).
std::vector<Hostile> notRegularFiles(std::uintmax_t largest) {
    std::vector<Hostile> out = {
        {"empty", 0, [](const std::string&, const std::string& path) { writeFile(path, ""); }},
        {"garbled", 0, [](const std::string&, const std::string& path) { writeFile(path, garbled(4096)); }},
        {"too large", 0,
         [largest](const std::string& saved, const std::string& path) {
             writeFile(path, saved);
             fs::resize_file(path, largest + 1);
         }},
        {"a directory", ErrFileNotFound,
         [](const std::string&, const std::string& path) { fs::create_directories(path); }},
    };
#ifndef _WIN32
    out.push_back({"a FIFO", ErrFileNotFound, [](const std::string&, const std::string& path) {
                       ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
                   }});
    // The kernel's log blocks a read until the kernel logs something; only
    // a privileged process may open it (opening it reads nothing).
    for (const char* zeroSized : {"/proc/self/status", "/proc/kmsg"}) {
        const int opened = ::open(zeroSized, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (opened < 0) continue;
        close(opened);
        out.push_back({zeroSized, 0, [zeroSized](const std::string&, const std::string& path) {
                           fs::create_symlink(zeroSized, path);
                       }});
    }
    for (const char* device : {"/dev/zero", "/dev/urandom"}) {
        out.push_back({device, ErrFileNotFound, [device](const std::string&, const std::string& path) {
                           fs::create_symlink(device, path);
                       }});
    }
#endif
    return out;
}

class HostileFilesFamily : public velk::test::ExportAccess<AppletUnderTest> {
protected:
    void SetUp() override {
        AppletUnderTest::SetUp();
        ASSERT_EQ(open(0), 0);
    }

    // Runs `call`, which must return without blocking: a call that hangs
    // (a read that waits on a FIFO or a device) holds the instance's lock,
    // so nothing after it could run. The guard only ends such a hang, and
    // the process with it; otherwise the worker is joined, never detached
    // (the Windows runtime can lose the start of a detached thread).
    static std::int32_t withoutHanging(std::function<std::int32_t()> call) {
        std::packaged_task<std::int32_t()> task(std::move(call));
        std::future<std::int32_t> result = task.get_future();
        std::thread worker(std::move(task));
        if (result.wait_for(velk::test::kHangGuard) != std::future_status::ready) {
            ADD_FAILURE() << "the call did not return within " << velk::test::kHangGuard.count() << " s";
            std::fflush(nullptr);
            std::_Exit(1);
        }
        worker.join();
        return result.get();
    }

    static bool hasLut() { return applet().lookupTable != nullptr; }
    static const velk::test::LookupTableTraits& lut() { return *applet().lookupTable; }

    // What the instance holds: the configuration a save writes (every
    // getter a file keeps), each port's custom LUT file name and the lookup
    // tables.
    std::string state() {
        std::string out = save();
        for (std::uint32_t port : ports()) {
            if (hasLut()) out += "\n" + getText(sdk::FG_LUT_CUSTOM_FILE, port);
        }
        return out + tables();
    }
    // The lookup tables of every port as the getters and the design hold them.
    std::string tables() {
        std::string out;
        if (!hasLut()) return out;
        for (std::uint32_t port : ports()) {
            for (const velk::test::LutColour& colour : lut().colours) {
                std::vector<std::uint32_t> entries(lut().entries, 0xFFFFFFFFu);
                FieldAccessBlock block{};
                block.valueType = FG_VALUE_TYPE_UINT32;
                block.count = lut().entries;
                block.values = entries.data();
                EXPECT_EQ(api.Fg_getParameterWithType(&cell, colour.id, &block, port, FG_VALUE_TYPE_FIELD_BLOCK), 0);
                for (std::uint32_t entry : entries) out += std::to_string(entry) + " ";
                std::string design(std::size_t{lut().entries} * 8, '\0');
                velk_sim_cq_get_text(cqOf(port, colour.contentRest).c_str(), design.data(), design.size());
                out += "| " + std::string(design.c_str());
            }
        }
        return out;
    }

    // Makes each hostile file at a fresh path, runs `load` on it (it must not
    // hang), and checks its code and that nothing changed.
    void expectRefused(const std::vector<Hostile>& files, const std::string& saved, const std::string& suffix,
                       const std::function<std::int32_t(const std::string&)>& load) {
        const std::string before = state();
        for (const Hostile& file : files) {
            SCOPED_TRACE(file.name);
            const std::string path = scratchPath("_" + std::to_string(&file - files.data()) + suffix);
            std::error_code ignored;
            fs::remove_all(path, ignored);
            file.make(saved, path);
            velk_sim_write_clear();
            EXPECT_EQ(withoutHanging([&] { return load(path); }), file.code);
            EXPECT_EQ(velk_sim_write_count(), 0u) << "the design was written";
            EXPECT_TRUE(state() == before) << "what the instance holds changed";
            fs::remove_all(path, ignored);
            if (HasFailure()) return;
        }
    }

    // Sets every port's LUT type to custom with its tables saved to a file
    // and loaded from it: the LUT file a save writes, which names each port.
    std::string customTables() {
        const std::string path = scratchPath("_saved.lut");
        EXPECT_EQ(setText(sdk::FG_LUT_SAVE_FILE, path), 0);
        for (std::uint32_t port : ports()) {
            EXPECT_EQ(set(sdk::FG_LUT_TYPE, 0, port), 0);
            EXPECT_EQ(setText(sdk::FG_LUT_CUSTOM_FILE, path, port), 0);
        }
        return readFile(path);
    }
    // A LUT file of the other kind (gray for a colour applet and the
    // reverse), with as many entries as the applet's tables.
    static std::string otherKind() {
        const bool colour = lut().colours.size() > 1;
        const std::vector<std::string> sections =
            colour ? std::vector<std::string>{"[gray]"} : std::vector<std::string>{"[red]", "[green]", "[blue]"};
        std::string text = "# Lut data file v1.1\r\n\r\n";
        for (std::size_t s = 0; s < sections.size(); ++s) {
            text += sections[s] + "\r\n\r\nid=" + std::to_string(s) + ";\r\nnrOfElements=" +
                    std::to_string(lut().entries) + ";\r\nformat=0;\r\nnumber=0;\r\n";
            for (std::uint32_t i = 0; i < lut().entries; ++i) text += std::to_string(i) + ",1;\r\n";
            text += "\r\n\r\n";
        }
        return text;
    }
};

TEST_P(HostileFilesFamily, AConfigurationLoadRefusesWhatItCannotReadAndChangesNothing) {
    std::vector<Hostile> files = notRegularFiles(kLargestConfiguration);
    for (Hostile& file : files) {
        // A configuration load answers -5000 for what is no configuration of
        // this applet, -2076 for what it does not read at all.
        if (file.code == 0) file.code = ErrConfigMismatch;
        if (std::string(file.name) == "too large") file.code = ErrFileNotFound;
    }
    const std::string name = applet().name;
    files.push_back({"cut before its first port section", ErrConfigMismatch,
                     [](const std::string& saved, const std::string& path) {
                         writeFile(path, saved.substr(0, saved.find("AktivePort")));
                     }});
    files.push_back({"of another applet", ErrConfigMismatch, [name](const std::string& saved, const std::string& path) {
                         writeFile(path, edited(saved, "Typ='" + name + "'", "Typ='Other'"));
                     }});
    files.push_back({"a LUT file", ErrConfigMismatch, [](const std::string&, const std::string& path) {
                         writeFile(path, "# Lut data file v1.1\r\n\r\n[red]\r\n\r\nid=0;\r\nnrOfElements=1;\r\n0,0;\r\n");
                     }});
    expectRefused(files, save(), ".wqf",
                  [this](const std::string& path) { return api.Fg_loadConfig(&cell, path.c_str()); });
}

TEST_P(HostileFilesFamily, ALutLoadIsAllOrNothing) {
    if (!hasLut()) GTEST_SKIP() << "no lookup tables";
    const std::string saved = customTables();
    std::vector<Hostile> files = notRegularFiles(kLargestLutFile);
    for (Hostile& file : files) {
        if (file.code == 0) file.code = ErrFileIo;
    }
    const std::string firstSection = lut().colours.front().section;
    const std::string lastSection = lut().colours.back().section;
    const std::string last = std::to_string(lut().entries - 1);
    // The saved file with entry 5 of its first table written as `value`.
    const auto entry5As = [](std::string value) {
        return [value](const std::string& s, const std::string& path) {
            const std::size_t line = s.find("\n5,");
            std::string text = s;
            text.replace(line + 3, text.find(';', line) - line - 3, value);
            writeFile(path, text);
        };
    };
    files.insert(files.end(), {
        {"cut short", ErrFileIo,
         [](const std::string& s, const std::string& path) { writeFile(path, s.substr(0, s.size() / 2)); }},
        {"without its last section", ErrFileIo,
         [lastSection](const std::string& s, const std::string& path) {
             writeFile(path, edited(s, lastSection, ""));
         }},
        {"of the other kind", ErrFileIo,
         [](const std::string&, const std::string& path) { writeFile(path, otherKind()); }},
        {"without a count", ErrFileIo,
         [](const std::string& s, const std::string& path) {
             std::string text = s;
             for (std::size_t at; (at = text.find("nrOfElements=")) != std::string::npos;) {
                 text.erase(at, text.find('\n', at) + 1 - at);
             }
             writeFile(path, text);
         }},
        {"a count of 0", ErrFileIo,
         [](const std::string& s, const std::string& path) {
             writeFile(path, edited(s, "nrOfElements=" + std::to_string(lut().entries) + ";", "nrOfElements=0;"));
         }},
        {"an entry line missing", ErrFileIo,
         [last, firstSection](const std::string& s, const std::string& path) {
             const std::size_t line = s.find("\n" + last + ",", s.find(firstSection));
             std::string text = s;
             text.erase(line + 1, text.find('\n', line + 1) - line);
             writeFile(path, text);
         }},
        // The count is a whole decimal integer like an entry: read by its
        // leading digits, "4.096e+03" would load 4 entries and keep the rest.
        {"a count in exponent notation", ErrFileIo,
         [](const std::string& s, const std::string& path) {
             char exponent[32];
             std::snprintf(exponent, sizeof exponent, "%.3e", static_cast<double>(lut().entries));
             const std::string count = std::to_string(lut().entries);
             writeFile(path, edited(s, "nrOfElements=" + count + ";", "nrOfElements=" + std::string(exponent) + ";"));
         }},
        {"a count with a fraction", ErrFileIo,
         [](const std::string& s, const std::string& path) {
             const std::string count = std::to_string(lut().entries);
             writeFile(path, edited(s, "nrOfElements=" + count + ";", "nrOfElements=" + count + ".0;"));
         }},
        {"an entry that is no number", ErrFileIo, entry5As("x")},
        {"an entry with an empty field", ErrFileIo, entry5As(",7")},
        // An entry is a whole decimal integer, not read by its leading digits.
        {"an entry in hexadecimal", ErrFileIo, entry5As("0x7FF")},
        {"an entry with a fraction", ErrFileIo, entry5As("2.5")},
        {"an entry with an exponent", ErrFileIo, entry5As("2.047e+03")},
        {"two numbers on an entry line", ErrFileIo, entry5As("204 7")},
        {"cut inside its last number", ErrFileIo,
         [](const std::string& s, const std::string& path) { writeFile(path, s.substr(0, s.rfind(',') + 2)); }},
        {"a NUL byte", ErrFileIo,
         [](const std::string& s, const std::string& path) {
             std::string text = s;
             text[text.find("\n7,") + 1] = '\0';
             writeFile(path, text);
         }},
    });
    expectRefused(files, saved, ".lut", [this](const std::string& path) {
        return setText(sdk::FG_LUT_CUSTOM_FILE, path, lastPort());
    });
}

#ifndef _WIN32
// A configuration whose custom LUT file is a stream: the load returns, the
// tables keep what they hold (the name a load only stores is the file's).
TEST_P(HostileFilesFamily, AConfigurationNamingAStreamAsItsLutFileReturns) {
    if (!hasLut()) GTEST_SKIP() << "no lookup tables";
    customTables();
    const std::string before = tables();
    const std::string fifo = scratchPath("_stream.lut");
    fs::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& stream : {fifo, std::string("/dev/zero")}) {
        SCOPED_TRACE(stream);
        const std::string file = withKey(save(), "[Port A]", "FG_LUT_CUSTOM_FILE", "'" + stream + "'");
        const std::string path = velk::test::writeScratchFile(file, ".wqf");
        EXPECT_EQ(withoutHanging([&] { return api.Fg_loadConfig(&cell, path.c_str()); }), 0);
        EXPECT_TRUE(tables() == before) << "the tables changed";
    }
    fs::remove(fifo);
}

// Runs `call` in a forked child whose files may not grow beyond `limit`
// bytes (SIGXFSZ ignored, so that a write past it fails): whether it
// answered -5001.
bool failsWithFileIoWithin(std::size_t limit, const std::function<std::int32_t()>& call) {
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit bound{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
        setrlimit(RLIMIT_FSIZE, &bound);
        _exit(call() == ErrFileIo ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A save that fails part-way (the file-size limit reached) answers -5001
// and leaves the previous file byte for byte, which still loads.
TEST_P(HostileFilesFamily, ASaveThatFailsPartWayKeepsThePreviousFile) {
    const std::string directory = velk::test::scratchDirectory();
    const std::string path = directory + "previous.wqf";
    ASSERT_EQ(api.Fg_saveConfig(&cell, path.c_str()), 0);
    const std::string previous = readFile(path);
    EXPECT_TRUE(failsWithFileIoWithin(previous.size() / 2, [&] { return api.Fg_saveConfig(&cell, path.c_str()); }));
    EXPECT_EQ(readFile(path), previous);
    EXPECT_TRUE(velk::test::temporariesBeside(path).empty());
    EXPECT_EQ(api.Fg_loadConfig(&cell, path.c_str()), 0);

    if (!hasLut()) return;
    const std::string lutPath = directory + "previous.lut";
    ASSERT_EQ(setText(sdk::FG_LUT_SAVE_FILE, lutPath), 0);
    const std::string previousLut = readFile(lutPath);
    EXPECT_TRUE(failsWithFileIoWithin(previousLut.size() / 2, [&] { return setText(sdk::FG_LUT_SAVE_FILE, lutPath); }));
    EXPECT_EQ(readFile(lutPath), previousLut);
    EXPECT_TRUE(velk::test::temporariesBeside(lutPath).empty());
    ASSERT_EQ(set(sdk::FG_LUT_TYPE, 0), 0);
    EXPECT_EQ(setText(sdk::FG_LUT_CUSTOM_FILE, lutPath), 0);
}

// Two processes save to one path, each its own configuration, while this
// one loads it: every load succeeds, and what is left is one whole save.
TEST_P(HostileFilesFamily, TwoProcessesSavingToOnePathLeaveOneWholeSave) {
    const std::string start = save();
    const std::int32_t textKey = start.find("\nFG_LUT_CUSTOM_FILE=") != std::string::npos ? sdk::FG_LUT_CUSTOM_FILE
                                                                                       : sdk::FG_DEBUGFILE;
    std::vector<std::string> saves;
    for (const char* text : {"first.lut", "second.lut"}) {
        ASSERT_EQ(setText(textKey, text), 0);
        saves.push_back(save());
    }
    ASSERT_NE(saves[0], saves[1]);
    const std::string path = velk::test::scratchDirectory() + "shared.wqf";
    writeFile(path, saves[0]);

    constexpr int kSaves = 100;
    std::vector<pid_t> writers;
    for (const char* text : {"first.lut", "second.lut"}) {
        const pid_t child = fork();
        if (child == 0) {
            bool ok = setText(textKey, text) == 0;
            for (int i = 0; i < kSaves && ok; ++i) ok = api.Fg_saveConfig(&cell, path.c_str()) == 0;
            _exit(ok ? 0 : 1);
        }
        writers.push_back(child);
    }
    int loads = 0;
    int failed = 0;
    for (std::size_t running = writers.size(); running > 0;) {
        failed += api.Fg_loadConfig(&cell, path.c_str()) != 0;
        ++loads;
        running = 0;
        for (pid_t writer : writers) running += waitpid(writer, nullptr, WNOHANG) == 0;
    }
    for (pid_t writer : writers) waitpid(writer, nullptr, 0);
    EXPECT_EQ(failed, 0) << "of " << loads << " loads";
    const std::string left = readFile(path);
    EXPECT_TRUE(left == saves[0] || left == saves[1]) << left.size() << " bytes";
    EXPECT_TRUE(velk::test::temporariesBeside(path).empty());
}
#endif

// A text is saved up to its first line break, so what follows it never
// becomes a key; a long one comes back whole.
TEST_P(HostileFilesFamily, ASavedTextComesBackAsTheFileKeptIt) {
    const std::string start = save();
    const bool lutFile = start.find("\nFG_LUT_CUSTOM_FILE=") != std::string::npos;
    const std::int32_t textKey = lutFile ? sdk::FG_LUT_CUSTOM_FILE : sdk::FG_DEBUGFILE;
    const char* const keyName = lutFile ? "FG_LUT_CUSTOM_FILE" : "FG_DEBUGFILE";
    std::string longName = "/tmp/";
    while (longName.size() < 300) longName += static_cast<char>('a' + longName.size() % 26);
    const struct {
        std::string text;
        std::string kept;
    } cases[] = {
        {"a.lut\r\nFG_WIDTH=1;", "a.lut"},
        {"b.lut\nFG_WIDTH=1;\r\n", "b.lut"},
        {"\rFG_WIDTH=1;", ""},
        {longName, longName},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        for (std::uint32_t port : ports()) ASSERT_EQ(setText(textKey, c.text, port), 0);
        const std::string file = save();
        EXPECT_EQ(velk::test::keyValue(file, "[Port A]", keyName), "'" + c.kept + "'");
        EXPECT_EQ(file.find("\nFG_WIDTH=1;"), std::string::npos);
        EXPECT_EQ(load(file), 0);
        for (std::uint32_t port : ports()) EXPECT_EQ(getText(textKey, port), c.kept);
        EXPECT_EQ(save(), file);
    }
}

VELK_FAMILY_SUITE(HostileFilesFamily, config);

}  // namespace
