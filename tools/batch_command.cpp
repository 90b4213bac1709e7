/*
 * Runs many calculations read one per line from `in` and writes each one's report followed by a
 * separator line. runBatch checks its own options and loads the batch settings file before any job
 * runs. For each line that is not skipped, it splits the line into words and passes them through
 * parseCalcArguments, calcSettings and calcOutput, as the single command does. SettingsFiles
 * shares each loaded settings file across all jobs, TimeText reuses the report's time text within
 * one second, and Output collects the text and writes it in large pieces. A failing job leaves
 * only its error message in the output and makes the exit code 2.
 */
#include "tools/batch_command.h"

#include <cstdlib>
#include <ctime>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <string_view>

#include "calc/report_text.h"
#include "core/error.h"
#include "core/settings_file.h"
#include "tools/calc_arguments.h"

namespace kvarvin {
namespace {

// Appended after every job, whether it succeeded or failed, so each job's output ends with a line
// "==".
constexpr std::string_view kSeparator = "==\n";
// The buffer is written once it holds 65536 bytes (1 << 16) or more, and once more at the end of
// the batch.
constexpr std::size_t kFlushSize = 1 << 16;

// Splits on runs of spaces and tabs only, with no quoting, so a value cannot contain a space.
// Example: " ceiling\t a=1  " gives "ceiling" and "a=1", and a line of blanks gives no words.
std::vector<std::string> splitWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
            ++i;
        const std::size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t')
            ++i;
        if (i > start)
            words.emplace_back(line.substr(start, i - start));
    }
    return words;
}

// The report's time line changes once a second; working it out for every job would cost more
// than the calculation.
class TimeText {
  public:
    // std::time has one-second steps, so the text is rebuilt only when the second changes. The
    // empty check forces the first build even if the clock happens to read the starting 0 of
    // time_.
    const std::string& now() {
        const std::time_t t = std::time(nullptr);
        if (t != time_ || text_.empty()) {
            time_ = t;
            text_ = reportTimeText(t);
        }
        return text_;
    }

  private:
    std::time_t time_ = 0;
    std::string text_;
};

// Each settings file is read once a batch, however many jobs name it.
class SettingsFiles {
  public:
    // No file means the settings the program itself uses, as for a single run.
    const ProgramSettings& get(const std::optional<std::filesystem::path>& file) {
        // The key is "=" plus the path for a named file and the empty string for none. The prefix
        // keeps a given but empty path apart from no file.
        auto [it, added] = loaded_.try_emplace(file ? "=" + file->string() : std::string());
        if (added) {
            // If loading fails, the entry is erased before rethrowing, so a default-constructed
            // ProgramSettings is never handed out. A later job naming the same file tries again
            // and reports its own error.
            try {
                it->second = commandSettings(file);
            } catch (...) {
                loaded_.erase(it);
                throw;
            }
        }
        return it->second;
    }

  private:
    // std::map is node-based, so the references that get returns stay valid while more files are
    // added.
    std::map<std::string, ProgramSettings> loaded_;
};

class Output {
  public:
    // The stream is not owned and is never closed here.
    explicit Output(std::FILE* file) : file_(file) {}
    std::string& text() { return text_; }
    void flushIfFull() {
        if (text_.size() >= kFlushSize)
            flush();
    }
    void flush() {
        // Throws when fewer bytes are written than were buffered. The text is cleared only after a
        // full write.
        if (std::fwrite(text_.data(), 1, text_.size(), file_) != text_.size())
            throw Error("не удалось вывести результат");
        text_.clear();
    }

  private:
    std::FILE* file_;
    std::string text_;
};

// Wraps POSIX getline, which allocates and grows `data` as needed. The buffer is reused for every
// line and released with std::free when the reader is destroyed.
struct LineReader {
    char* data = nullptr;
    std::size_t capacity = 0;
    ~LineReader() { std::free(data); }
    std::optional<std::string_view> next(std::FILE* in) {
        // A negative result means end of file or a read error; runBatch tells these apart
        // afterwards with std::ferror.
        const ssize_t n = ::getline(&data, &capacity, in);
        if (n < 0)
            return std::nullopt;
        // The view points into the reader's buffer and is valid only until the next call to next.
        std::string_view line(data, static_cast<std::size_t>(n));
        // Strips every trailing '\n' and '\r', so files with CRLF line endings give the same
        // words.
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
            line.remove_suffix(1);
        return line;
    }
};

// True for an empty line, a line of only spaces and tabs, or a line whose first non-blank
// character is '#'.
bool skipped(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first == std::string_view::npos || line[first] == '#';
}

}  // namespace

int runBatch(const std::vector<std::string>& options, std::FILE* in, std::FILE* out) {
    std::optional<std::filesystem::path> settingsFile;
    bool slots = false;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i] == "--slots") {
            slots = true;
        } else if (options[i] == "--settings" && i + 1 < options.size()) {
            settingsFile = options[++i];
        } else if (options[i] == "--settings") {
            throw Error("batch: после --settings нужно имя файла");
        } else {
            // Any other word is refused here, including calculation words, which belong on the job
            // lines.
            throw Error("batch: неизвестный параметр «" + options[i] +
                        "» (справка: kvarvin-calc --help)");
        }
    }
    SettingsFiles settingsFiles;
    // The result is discarded at this point; the call is made only to fail early, and it stays
    // cached for jobs that name no file.
    settingsFiles.get(settingsFile);  // a file that cannot be read stops the batch at once

    TimeText time;
    Output output(out);
    LineReader reader;
    bool failed = false;
    while (const auto line = reader.next(in)) {
        if (skipped(*line))
            continue;
        std::string& text = output.text();
        // Marks where this job's text begins in the shared buffer, so a failure can cut the buffer
        // back to it.
        const std::size_t jobStart = text.size();
        try {
            // An empty word list reaches parseCalcArguments, which throws for a missing
            // calculation, and that becomes this job's error.
            CalcRequest request = parseCalcArguments(splitWords(*line));
            if (request.help)
                throw Error("справка не задание: kvarvin-calc --help");
            // A drawing needs the painting machinery; only the single command makes one.
            if (request.drawingFile)
                throw Error("--drawing: чертеж пишет только одиночный расчёт, не пакет");
            // A job's own --settings takes precedence over the batch's.
            if (!request.settingsFile)
                request.settingsFile = settingsFile;
            request.showSlots = request.showSlots || slots;
            // The file's settings, read once, go in as the first of the typed ones, so the
            // run's settings are made exactly as the single command makes them.
            const ProgramSettings& fromFile = settingsFiles.get(request.settingsFile);
            request.settingOverrides.insert(request.settingOverrides.begin(),
                                            [&fromFile](ProgramSettings& s) { s = fromFile; });
            request.settingsFile.reset();
            // The notes are copied before the request is moved into calcOutput. calcSettings adds
            // limit notes and calcOutput adds the calculation's notice.
            std::vector<std::string> notes = request.notes;
            const ProgramSettings settings = calcSettings(request, notes);
            text += calcOutput(std::move(request), settings, time.now(), nullptr, &notes);
            // Notes go to stderr at once, while the report text waits in the buffer.
            for (const auto& note : notes)
                std::fprintf(stderr, "kvarvin-calc: %s\n", note.c_str());
        } catch (const std::exception& e) {
            // Nothing of the failed job is kept but its message, as the single command
            // prints nothing on stdout when it fails.
            text.resize(jobStart);
            text += "ошибка: ";
            text += e.what();
            text += '\n';
            failed = true;
        }
        text += kSeparator;
        output.flushIfFull();
    }
    // The loop ends on any getline failure; ferror separates a read error from a normal end of
    // file.
    if (std::ferror(in))
        throw Error("batch: не удалось прочитать задания");
    output.flush();
    if (std::fflush(out) != 0)
        throw Error("не удалось вывести результат");
    // Exit code 2 if any job failed, otherwise 0.
    return failed ? 2 : 0;
}

std::string batchHelpText() {
    return "\n"
           "Пакет (batch): много расчётов за один запуск —\n"
           "  kvarvin-calc batch [--settings ФАЙЛ] [--slots] < ЗАДАНИЯ\n"
           "Читает из stdin по заданию в строке: слова, как в одиночном расчёте, через\n"
           "пробел (например «ceiling ceilingLength=5 ceilingWidth=4»); пустые строки и строки,\n"
           "начинающиеся с «#», пропускаются. --settings и --slots пакета действуют на каждое\n"
           "задание; свои --settings и --slots в строке задания тоже можно указать.\n"
           "Каждое задание выводит то же, что одиночный расчёт, и затем строку «==». Задание с\n"
           "ошибкой выводит строку «ошибка: СООБЩЕНИЕ» и «==», и пакет идёт дальше.\n"
           "Код выхода пакета: 0 — все задания выполнены, 2 — хотя бы одно с ошибкой или\n"
           "ошибка в параметрах пакета (тогда сообщение в stderr и ни одного задания).\n"
           "  printf 'ceiling ceilingLength=5\\nwall partition=1\\n' | kvarvin-calc batch "
           "--slots\n";
}

}  // namespace kvarvin
