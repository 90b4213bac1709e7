/*
 * Turns the command-line words of one calculation into a CalcRequest, builds the settings for it,
 * and runs it to report text. parseCalcArguments matches NAME=VALUE words against four field
 * tables: measurements and irregular-shape sides go straight into the request, while integer
 * settings and opening sizes become settingOverrides closures. calcSettings starts from
 * commandSettings, applies those closures in order and clamps openings to their limits. calcOutput
 * dispatches on the calculator kind, formats the report and optional result slots, and can hand
 * back a DrawingJob. The same tables feed calcHelpText, so every field name in them appears in the
 * help with its starting value.
 */
#include "tools/calc_arguments.h"

#include <cctype>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "calc/ceiling.h"
#include "calc/field_limits.h"
#include "calc/grid_ceiling.h"
#include "calc/room.h"
#include "calc/wall.h"
#include "core/error.h"
#include "core/file_io.h"
#include "core/number_text.h"
#include "core/opening_limits.h"
#include "core/program_folders.h"
#include "core/settings_file.h"
#include "drawing/working_drawing.h"

namespace kvarvin {
namespace {

// A value the command line can name: the record field it sets and what the help says of it.
template <class Record, class Value>
struct Field {
    // The name is matched exactly against the text before '=' in a NAME=VALUE word.
    const char* name;
    // A pointer to member, so a single search and assignment path serves every field of the
    // table's record.
    Value Record::*member;
    const char* meaning;
    // An empty unit string means the help line shows no unit.
    const char* unit;
};

// Values are parsed by readSizeField. Of these fields, only wallHeight is clamped to a limit in
// assignValue.
constexpr Field<MeasurementInputs, double> kMeasurementFields[] = {
    {"roomLength", &MeasurementInputs::roomLength, "room: длина помещения a", "м"},
    {"roomWidth", &MeasurementInputs::roomWidth, "room: ширина помещения b", "м"},
    {"roomHeight", &MeasurementInputs::roomHeight, "room: высота помещения h", "м"},
    {"windowArea", &MeasurementInputs::windowArea, "room: площадь окна", "м²"},
    {"doorArea", &MeasurementInputs::doorArea, "room: площадь двери", "м²"},
    {"ceilingLength", &MeasurementInputs::ceilingLength, "ceiling: длина потолка a", "м"},
    {"ceilingWidth", &MeasurementInputs::ceilingWidth,
     "ceiling: ширина потолка b (поперёк неё идут профили)", "м"},
    {"wallHeight", &MeasurementInputs::wallHeight, "wall: высота стены", "м"},
    {"wallLength", &MeasurementInputs::wallLength, "wall: длина стены", "м"},
    {"gridLength", &MeasurementInputs::gridLength, "grid: длина потолка a", "м"},
    {"gridWidth", &MeasurementInputs::gridWidth, "grid: ширина потолка b", "м"},
    {"crabConnectors", &MeasurementInputs::crabConnectors,
     "ceiling, room: соединения «краб»: 1 — да, 0 — нет", ""},
    {"profileSpacingChoice", &MeasurementInputs::profileSpacingChoice,
     "ceiling, room: шаг потолочного профиля: 1 — через 40 см, 0.6 — через 60 см", ""},
};

constexpr Field<IrregularRoomShape, double> kShapeFields[] = {
    {"sideA", &IrregularRoomShape::sideA, "сторона a (верхняя)", "м"},
    {"sideB", &IrregularRoomShape::sideB, "сторона b (правая)", "м"},
    {"sideC", &IrregularRoomShape::sideC, "сторона c (нижняя, основание)", "м"},
    {"sideD", &IrregularRoomShape::sideD, "сторона d (левая)", "м"},
    {"angleAB", &IrregularRoomShape::angleAB, "угол между a и b", "градусы"},
    {"angleBC", &IrregularRoomShape::angleBC, "угол между b и c", "градусы"},
    {"angleCD", &IrregularRoomShape::angleCD, "угол между c и d", "градусы"},
    {"angleDA", &IrregularRoomShape::angleDA, "угол между d и a", "градусы"},
};

// Whole numbers parsed by readSettingField. They are not applied during parsing but kept as
// overrides for calcSettings.
constexpr Field<ProgramSettings, std::int32_t> kSettingFields[] = {
    {"sheetLengthCm", &ProgramSettings::sheetLengthCm,
     "длина листа гипсокартона (ширина всегда 120 см)", "см"},
    {"profileLengthMode", &ProgramSettings::profileLengthMode,
     "профили CD 60 и UD 27: 1 — по 3 и 4 м, 2 — только 3 м, 3 — только 4 м", ""},
    {"ceilingHangerStepCm", &ProgramSettings::ceilingHangerStepCm,
     "расстояние между подвесами на потолке", "см"},
    {"wallHangerStepCm", &ProgramSettings::wallHangerStepCm, "расстояние между подвесами на стенах",
     "см"},
    {"gridMainProfileLengthCm", &ProgramSettings::gridMainProfileLengthCm,
     "длина основного профиля потолка «Армстронг»", "см"},
    {"showOffcuts", &ProgramSettings::showOffcuts,
     "чертеж потолка: 1 — отметить обрезки последнего ряда листов", ""},
};

// These sizes live in ProgramSettings::openings and, like the settings fields, are applied through
// overrides. calcSettings clamps them afterwards.
constexpr Field<OpeningSizes, double> kOpeningFields[] = {
    {"windowWidth", &OpeningSizes::windowWidth, "ширина окна (0 — стена без окна)", "м"},
    {"windowHeight", &OpeningSizes::windowHeight, "высота окна", "м"},
    {"doorWidth", &OpeningSizes::doorWidth, "ширина двери (0 — стена без двери)", "м"},
    {"doorHeight", &OpeningSizes::doorHeight, "высота двери", "м"},
    {"windowSill", &OpeningSizes::windowSill, "чертеж: окно над полом", "м"},
    {"windowOffset", &OpeningSizes::windowOffset, "чертеж: окно от левого края стены", "м"},
    {"doorBottom", &OpeningSizes::doorBottom, "чертеж: дверь над полом", "м"},
    {"doorOffset", &OpeningSizes::doorOffset, "чертеж: дверь от правого края стены", "м"},
};

struct Command {
    const char* name;
    CalculatorKind kind;
    const char* description;
};

// The order here is the order the calculations appear in the help.
constexpr Command kCommands[] = {
    {"ceiling", CalculatorKind::Ceiling,
     "потолок из гипсокартона на профилях CD 60 и UD 27 (ceilingLength x ceilingWidth);\n"
     "           irregular=1 — неправильной формы (стороны и углы sideA…angleDA)"},
    {"room", CalculatorKind::Room,
     "помещение целиком: потолок и четыре стены за вычетом окна и двери\n"
     "           (roomLength x roomWidth x roomHeight, windowArea, doorArea)"},
    {"wall", CalculatorKind::Wall,
     "одна стена (wallHeight x wallLength) за вычетом окна и двери из\n"
     "           windowWidth…doorHeight; partition=1 — перегородка"},
    {"grid", CalculatorKind::Grid,
     "подвесной потолок «Армстронг» из плит 60х60 см (gridLength x gridWidth);\n"
     "           irregular=1 — неправильной формы (стороны и углы sideA…angleDA)"},
};

constexpr const char* kHelpHint = " (справка: kvarvin-calc --help)";

// The settings fields' rule: an empty text is 0, a fraction is refused like any other text
// that is not a whole number.
std::int32_t readSettingField(std::string_view text) {
    try {
        // Empty text is checked before parsing, so "" gives 0. "3.5" or "abc" both end up as "не
        // целое число".
        return text.empty() ? 0 : parseIntegerFieldText(text);
    } catch (const Error&) {
        // The window's conversion message is the runtime's English; here the user reads Russian.
        throw Error("не целое число");
    }
}

// A typed size: empty is 0, "." and "," are both decimal marks.
double readSizeField(std::string_view text) {
    try {
        // Any parse failure is replaced by one Russian message; the caller puts the echoed
        // NAME=VALUE in front of it.
        return ReadMeasurementField(text);
    } catch (const Error&) {
        throw Error("не число (десятичный знак — «.» или «,»)");
    }
}

// "NAME=VALUE" as a message shows it: each cut to its first 40 characters.
std::string echoAssignment(std::string_view name, std::string_view value) {
    return echoText(name) + "=" + echoText(value);
}

// Accepts exactly "1" or "0"; "01", "true" and the empty value are all refused.
bool readOption(std::string_view name, std::string_view value) {
    if (value == "1")
        return true;
    if (value == "0")
        return false;
    throw Error(echoAssignment(name, value) + ": значение должно быть 1 или 0");
}

template <class Record, class Value, std::size_t N>
const Field<Record, Value>* findField(const Field<Record, Value> (&fields)[N],
                                      std::string_view name) {
    // A linear search that returns the first field with that name, or nullptr.
    for (const auto& field : fields) {
        if (name == field.name)
            return &field;
    }
    return nullptr;
}

// Sets the value NAME=VALUE names; false when no field has that name.
bool assignValue(CalcRequest& r, std::string_view name, std::string_view value) {
    // The tables are searched in the order measurements, shape, settings, openings.
    if (const auto* f = findField(kMeasurementFields, name)) {
        double& field = r.inputs.*f->member;
        field = readSizeField(value);
        // The wall height field takes the limit instead of a larger value, and says so.
        const FieldLimit& limit = kWallHeightFieldLimit;
        // A wallHeight above the limit is replaced by the limit, and a note quoting the name as
        // typed and both numbers in shortest form with '.' is added to r.notes. Values at or below
        // the limit are kept as typed.
        if (f->member == &MeasurementInputs::wallHeight && field > limit.limit) {
            r.notes.push_back(std::string(name) + "=" + formatShortest(field, '.') + ": " +
                              limit.firstText + " " + limit.secondText + ", взято " +
                              formatShortest(limit.limit, '.'));
            field = limit.limit;
        }
    } else if (const auto* f = findField(kShapeFields, name)) {
        r.shape.*f->member = readSizeField(value);
    } else if (const auto* f = findField(kSettingFields, name)) {
        // Parsed now so a bad value fails while reading the arguments. The closure captures the
        // member pointer and value by copy and sets them when calcSettings runs it.
        const std::int32_t v = readSettingField(value);
        r.settingOverrides.push_back(
            [member = f->member, v](ProgramSettings& s) { s.*member = v; });
    } else if (const auto* f = findField(kOpeningFields, name)) {
        const double v = readSizeField(value);
        r.settingOverrides.push_back(
            [member = f->member, v](ProgramSettings& s) { s.openings.*member = v; });
    } else {
        // The caller turns false into an "unknown name" error.
        return false;
    }
    return true;
}

const Command* findCommand(std::string_view name) {
    for (const auto& command : kCommands) {
        if (name == command.name)
            return &command;
    }
    return nullptr;
}

// Pads with spaces up to the width and never cuts longer text.
std::string padded(std::string text, std::size_t width) {
    if (text.size() < width)
        text.append(width - text.size(), ' ');
    return text;
}

template <class Record, class Value, std::size_t N>
void describeFields(std::string& out, const Field<Record, Value> (&fields)[N],
                    const Record& start) {
    for (const auto& f : fields) {
        // Doubles print in shortest form with '.'; the int32 settings print with std::to_string.
        const Value value = start.*f.member;
        std::string startText;
        if constexpr (std::is_same_v<Value, double>) {
            startText = formatShortest(value, '.');
        } else {
            startText = std::to_string(value);
        }
        out += "  " + padded(f.name, 24) + padded(startText, 6) + f.meaning;
        if (*f.unit != '\0')
            out += std::string(", ") + f.unit;
        out += "\n";
    }
}

}  // namespace

CalcRequest parseCalcArguments(const std::vector<std::string>& args) {
    CalcRequest r;
    // Help is looked for first, anywhere among the words, so "ceiling x=bad --help" returns a help
    // request rather than an error.
    for (const auto& arg : args) {
        if (arg == "--help" || arg == "-h") {
            r.help = true;
            return r;
        }
    }
    const Command* command = nullptr;
    std::string irregularGiven;
    std::string partitionGiven;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--slots") {
            r.showSlots = true;
        } else if (arg == "--settings") {
            if (i + 1 == args.size())
                throw Error("после --settings нужно имя файла настроек");
            r.settingsFile = args[++i];
        } else if (arg == "--drawing") {
            if (i + 1 == args.size())
                throw Error("после --drawing нужно имя файла чертежа (.png или .jpg)");
            r.drawingFile = args[++i];
            // The extension is compared in lower case, so "plan.PNG" and "plan.JPEG" are accepted.
            std::string ext = r.drawingFile->extension().string();
            for (char& c : ext)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (ext != ".png" && ext != ".jpg" && ext != ".jpeg") {
                throw Error("--drawing " + echoText(args[i]) +
                            ": файл чертежа должен оканчиваться на .png, .jpg или .jpeg");
            }
        } else if (arg.rfind('-', 0) == 0) {
            throw Error("неизвестный параметр «" + echoText(arg) + "»" + kHelpHint);
        } else if (const auto eq = arg.find('='); eq != std::string::npos && eq > 0) {
            const std::string_view name = std::string_view(arg).substr(0, eq);
            const std::string_view value = std::string_view(arg).substr(eq + 1);
            // The word is kept as typed so the checks after the loop can quote it. A later
            // irregular= overrides an earlier one.
            if (name == "irregular") {
                r.irregular = readOption(name, value);
                irregularGiven = arg;
            } else if (name == "partition") {
                r.partition = readOption(name, value);
                partitionGiven = arg;
            } else {
                bool known = false;
                try {
                    // Errors from assignValue get the echoed NAME=VALUE in front. Example:
                    // "ceilingLength=abc" gives "ceilingLength=abc: не число (десятичный знак —
                    // «.» или «,»)".
                    known = assignValue(r, name, value);
                } catch (const Error& e) {
                    throw Error(echoAssignment(name, value) + ": " + e.what());
                }
                if (!known)
                    throw Error("неизвестное имя «" + echoText(name) + "»" + kHelpHint);
            }
        } else if (command != nullptr && findCommand(arg) != nullptr) {
            throw Error("«" + arg + "»: расчёт уже выбран — " + command->name);
        } else if (command == nullptr && eq == std::string::npos) {
            command = findCommand(arg);
            if (command == nullptr) {
                throw Error("неизвестный расчёт «" + echoText(arg) +
                            "»: ожидается ceiling, room, wall или grid" + kHelpHint);
            }
        } else {
            throw Error("«" + echoText(arg) + "» — ожидается ИМЯ=ЗНАЧЕНИЕ" + kHelpHint);
        }
    }
    if (command == nullptr)
        throw Error(std::string("не указан расчёт: ceiling, room, wall или grid") + kHelpHint);
    r.kind = command->kind;
    // Checked after the loop because words may come in any order; "irregular=1 ceiling" is as
    // valid as "ceiling irregular=1".
    const bool hasIrregular = r.kind == CalculatorKind::Ceiling || r.kind == CalculatorKind::Grid;
    if (!irregularGiven.empty() && !hasIrregular) {
        throw Error(irregularGiven + ": у расчёта " + command->name +
                    " нет неправильной формы (она есть у ceiling и grid)");
    }
    if (!partitionGiven.empty() && r.kind != CalculatorKind::Wall) {
        throw Error(partitionGiven + ": у расчёта " + command->name +
                    " нет перегородки (она есть только у wall)");
    }
    return r;
}

ProgramSettings commandSettings(const std::optional<std::filesystem::path>& settingsFile) {
    // A named file must load, and its errors propagate to the caller.
    if (settingsFile)
        return loadSettingsFile(*settingsFile);
    // With no file named, the program's own settings file next to the executable is used if it
    // exists, otherwise the defaults. The error_code form makes a failed existence check count as
    // no file instead of throwing.
    const std::filesystem::path own = programFile(executableFolder(), kSettingsFileName);
    std::error_code ec;
    return std::filesystem::exists(own, ec) ? loadSettingsFile(own) : ProgramSettings{};
}

ProgramSettings calcSettings(const CalcRequest& request, std::vector<std::string>& notes) {
    ProgramSettings settings = commandSettings(request.settingsFile);
    // Overrides run in the order they were added, so for the same field the last typed value wins.
    for (const auto& apply : request.settingOverrides)
        apply(settings);
    // The program takes no window or door larger than its limit, from a field or from the
    // settings file; neither does the calculation here.
    for (const auto& limit : kOpeningLimits) {
        double& size = settings.openings.*limit.field;
        if (size > limit.limit) {
            notes.push_back(std::string(limit.name) + "=" + formatShortest(size, '.') + ": " +
                            limit.firstText + " " + limit.secondText + ", взято " +
                            limit.limitText);
            size = limit.limit;
        }
    }
    return settings;
}

std::string calcOutput(CalcRequest r, const ProgramSettings& settings, const std::string& timeText,
                       DrawingJob* drawing, std::vector<std::string>* notes) {
    // The shape goes to the calculation only when irregular=1. Otherwise it receives nullptr and
    // r.shape is ignored.
    const IrregularRoomShape* shape = r.irregular ? &r.shape : nullptr;
    CalculationOutput output;
    // The job is filled for every kind but is handed to the caller only when drawing is not null.
    DrawingJob job;
    switch (r.kind) {
        case CalculatorKind::Ceiling: {
            CeilingOutcome outcome = CalculateCeiling(r.inputs, settings, shape, timeText);
            output = std::move(outcome.output);
            job.kind = DrawingKind::Ceiling;
            job.ceilingResult = outcome.result;
            job.ceilingIrregular = r.irregular;
            if (outcome.geometry)
                job.irregularGeometry = *outcome.geometry;
            break;
        }
        case CalculatorKind::Room: {
            RoomOutcome outcome = CalculateRoom(r.inputs, settings, timeText);
            output = std::move(outcome.output);
            job.kind = DrawingKind::Room;
            job.wallResult = outcome.firstWall;
            job.roomResult = outcome.result;
            break;
        }
        case CalculatorKind::Wall: {
            WallOutcome outcome = CalculateWall(r.inputs, settings, r.partition, timeText);
            output = std::move(outcome.output);
            job.kind = DrawingKind::Wall;
            job.wallResult = outcome.result;
            job.wallPartition = r.partition;
            break;
        }
        case CalculatorKind::Grid: {
            GridCeilingOutcome outcome = CalculateGridCeiling(r.inputs, settings, shape, timeText);
            output = std::move(outcome.output);
            job.kind = DrawingKind::Grid;
            job.gridResult = outcome.result;
            job.gridIrregular = r.irregular;
            if (outcome.geometry)
                job.irregularGeometry = *outcome.geometry;
            break;
        }
    }
    if (drawing != nullptr) {
        // The inputs as the calculation left them (the room sets its profile spacing).
        job.inputs = r.inputs;
        job.settings = settings;
        job.irregularShape = r.shape;
        // The caller's programFolder is moved into the new job first, because the assignment below
        // replaces the whole DrawingJob.
        job.programFolder = std::move(drawing->programFolder);
        *drawing = std::move(job);
    }
    // The calculation's notice is passed on only when the caller supplies a notes list and the
    // notice is not empty.
    if (notes != nullptr && !output.notice.empty())
        notes->push_back(output.notice);
    std::string text;
    for (const auto& line : output.reportLines.lines())
        text += line + "\n";
    if (r.showSlots) {
        text += "--\n";
        // Prints slots 1 to 25 as "N VALUE" after a "--" line; slot 0 is not printed.
        for (int k = 1; k <= 25; ++k)
            text += std::to_string(k) + " " + formatShortest(output.resultSlots[k], '.') + "\n";
    }
    return text;
}

std::vector<std::string> calcReport(CalcRequest request, const ProgramSettings& settings,
                                    const std::string& timeText) {
    // Slots are turned off, so the text holds only report lines, each ending in '\n'.
    request.showSlots = false;
    const std::string text = calcOutput(std::move(request), settings, timeText);
    std::vector<std::string> lines;
    // Splits at each '\n' and gives no empty last element, because the text ends with '\n'.
    // Example: "a\nb\n" gives "a" and "b".
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::filesystem::path secondDrawingFile(const std::filesystem::path& file) {
    std::filesystem::path second = file;
    // Adds "-2" before the extension in the same folder. Example: "plan.png" becomes "plan-2.png",
    // and "plan" with no extension becomes "plan-2".
    second.replace_filename(file.stem().string() + "-2" + file.extension().string());
    return second;
}

std::string calcHelpText() {
    std::string out =
        "Использование:\n"
        "  kvarvin-calc ceiling|room|wall|grid [ИМЯ=ЗНАЧЕНИЕ ...] [--settings ФАЙЛ] [--slots]\n"
        "               [--drawing ФАЙЛ]\n"
        "               [--pdf ФАЙЛ [--layout ФАЙЛ]]\n"
        "  kvarvin-calc statement [--estimate ФАЙЛ] [--prices ФАЙЛ] [--settings ФАЙЛ]\n"
        "               [--pdf ФАЙЛ [--layout ФАЙЛ]]\n"
        "  kvarvin-calc batch [--settings ФАЙЛ] [--slots] < ЗАДАНИЯ\n"
        "  kvarvin-calc --help\n"
        "\n"
        "Считает материалы для работ с гипсокартоном так же, как кнопка «Итог» на вкладках\n"
        "программы Кварвин, и печатает отчёт.\n"
        "\n"
        "Расчёты:\n";
    // The calculations come from kCommands, and each field list below is printed from its table
    // with describeFields.
    for (const auto& command : kCommands)
        out += "  " + padded(command.name, 9) + command.description + "\n";
    out +=
        "\n"
        "Значения ИМЯ=ЗНАЧЕНИЕ; что не названо, берётся начальным, как при запуске программы\n"
        "(оно стоит после имени).\n"
        "Размеры — дробные числа, десятичный знак «.» или «,» (3.5 и 3,5 одно и то же),\n"
        "пустое значение — 0. Высота стены больше 10 м, как и в программе, берётся по\n"
        "пределу, о чём пишется замечание в stderr; туда же — замечание, что окно и дверь\n"
        "больше стены:\n";
    // Starting values shown are the program's startup measurements and shape, and a default
    // ProgramSettings for the settings and openings.
    describeFields(out, kMeasurementFields, startupMeasurementInputs());
    out += "\nПомещение неправильной формы (ceiling и grid с irregular=1), дробные числа:\n";
    describeFields(out, kShapeFields, startupIrregularRoomShape());
    out +=
        "\nНастройки расчётов — целые числа, пустое значение — 0; начальные берутся из файла\n"
        "--settings, без него — из файла настроек, с которым работает программа (у\n"
        "установленной программы — ~/.local/share/kvarvin/kvarvin.ini), а без обоих — те,\n"
        "что ниже:\n";
    describeFields(out, kSettingFields, ProgramSettings{});
    out +=
        "\nОкно и дверь стены (wall), дробные числа; начальные — из файла --settings или те,\n"
        "что ниже. Как и в программе, ширина и высота больше 6 м, высота подоконника и\n"
        "низа двери больше 10 м берутся по пределу, о чём пишется замечание в stderr:\n";
    describeFields(out, kOpeningFields, ProgramSettings{}.openings);
    out +=
        "\nВарианты расчёта (1 — да, 0 — нет; начальное 0):\n"
        "  irregular=1              ceiling, grid: помещение неправильной формы\n"
        "  partition=1              wall: перегородка вместо обшивки стены\n"
        "\n"
        "Параметры:\n"
        "  --settings ФАЙЛ          взять настройки из файла kvarvin.ini программы;\n"
        "                           настройки ИМЯ=ЗНАЧЕНИЕ важнее файла\n"
        "  --slots                  после отчёта вывести ячейки результата\n"
        "  --drawing ФАЙЛ           после отчёта записать чертеж расчёта (1 точка = 1 см) —\n"
        "                           тот же, что рисует окно «чертеж» программы, без\n"
        "                           рекламы и ссылок; формат по расширению: .png или\n"
        "                           .jpg (.jpeg). У room два чертежа: потолок и длинная\n"
        "                           стена в ФАЙЛ, короткая стена — в файл с «-2» перед\n"
        "                           расширением (plan.png и plan-2.png)\n"
        "  --pdf ФАЙЛ               кроме вывода, записать отчёт (или смету) в PDF-файл так,\n"
        "                           как его печатает кнопка «Распечатать» программы: по\n"
        "                           макету projectk.rav, на стольких страницах, сколько\n"
        "                           нужно; ячейки результата (--slots) в PDF не входят\n"
        "  --layout ФАЙЛ            с --pdf: другой макет вместо projectk.rav программы\n"
        "                           (формат описан в начале projectk.rav)\n"
        "  -h, --help               эта справка\n"
        "\n"
        "Вывод (UTF-8): строки отчёта, как их показывает программа, по одной в строке;\n"
        "последняя — время расчёта. С --slots за отчётом идёт строка «--» и 25 строк\n"
        "«N ЗНАЧЕНИЕ»: номер ячейки результата от 1 до 25 и её значение с точкой.\n"
        "\n"
        "Смета с ценами (statement): строки сметы, как их показывает программа на странице\n"
        "«Общий итог», для файла сметы (по умолчанию rezsave.txt программы — сохранённая\n"
        "смета) по ценам из файла цен (по умолчанию «strmat kvarvin ri-zede» программы), в\n"
        "валюте, с её названием, длиной листа и округлением листов из файла настроек (как\n"
        "у расчётов):\n"
        "  --estimate ФАЙЛ          файл сметы из 25 ячеек (rezsave.txt или Rez1ob.txt)\n"
        "  --prices ФАЙЛ            файл цен\n"
        "  --settings ФАЙЛ          файл настроек kvarvin.ini\n"
        "  --pdf ФАЙЛ, --layout ФАЙЛ  смета в PDF, как выше\n"
        "\n"
        "Код выхода:\n"
        "  0  расчёт выполнен\n"
        "  2  ошибка: неизвестный расчёт, имя или параметр, значение не число, файл настроек,\n"
        "     сметы, цен или макета не прочитан, PDF не записан или расчёт остановлен;\n"
        "     сообщение выводится в stderr, а в stdout ничего, и PDF-файл не меняется;\n"
        "     а также чертеж не построен (слишком большие или отрицательные размеры) или\n"
        "     не записан — тогда отчёт уже выведен, а файла чертежа нет\n"
        "\n"
        "Примеры:\n"
        "  kvarvin-calc ceiling ceilingLength=3,5 ceilingWidth=2.8 profileSpacingChoice=0.6\n"
        "  kvarvin-calc wall wallHeight=3 wallLength=6 partition=1 --settings kvarvin.ini "
        "--slots\n"
        "  kvarvin-calc room roomLength=6 roomWidth=4.5 --drawing room.png\n"
        "  kvarvin-calc statement --estimate rezsave.txt --settings kvarvin.ini\n"
        "  kvarvin-calc room roomLength=6 roomWidth=4 --pdf комната.pdf\n"
        "  kvarvin-calc statement --estimate rezsave.txt --pdf смета.pdf\n";
    return out;
}

}  // namespace kvarvin
