// The command-line tool: options, the run, and where its two texts go.
#include "cli/cli_app.h"

#include <charconv>
#include <ctime>
#include <optional>
#include <ostream>

#include "export/atomic_file.h"
#include "gen/card_run.h"

namespace quad {

namespace {

constexpr const char* kUsage =
    "Использование: quadcards-cli [--from N] [--to M] [--kind incomplete|complete|reduced|all]\n"
    "                     [--roots integer|rational|real] [--vary] [--seed S] [--stamp ТЕКСТ]\n"
    "                     [--cards ФАЙЛ|-] [--answers ФАЙЛ|-]\n"
    "\n"
    "Карточки квадратных уравнений с ответами (по 8 уравнений в карточке).\n"
    "  --from N, --to M   номера первой и последней карточки, 1..9999 (по умолчанию 1 и 1)\n"
    "  --kind             неполные, полные, приведенные или все виды (по умолчанию all)\n"
    "  --roots            целые, рациональные или вещественные корни (по умолчанию integer)\n"
    "  --vary             варьировать записи уравнений\n"
    "  --seed S           начальное число случайной последовательности (по умолчанию от часов)\n"
    "  --stamp ТЕКСТ      отметка времени в заголовках вместо \"(дата время)\"\n"
    "  --cards ФАЙЛ       куда записать карточки (- : стандартный вывод)\n"
    "  --answers ФАЙЛ     куда записать ответы (- : стандартный вывод)\n";

struct CliOptions {
    RunOptions run;
    std::optional<uint64_t> seed;
    std::optional<std::string> stamp;
    std::string cardsPath;
    std::string answersPath;
};

std::optional<int64_t> ParseInteger(const std::string& text) {
    int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto res = std::from_chars(begin, end, value);
    if (text.empty() || res.ec != std::errc() || res.ptr != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<int32_t> Choice(const std::string& text, std::initializer_list<const char*> names) {
    int32_t index = 1;
    for (const char* name : names) {
        if (text == name) {
            return index;
        }
        ++index;
    }
    return std::nullopt;
}

// Parses args into options; on bad input returns a one-line message naming the option.
std::optional<std::string> Parse(const std::vector<std::string>& args, CliOptions& o, bool& help,
                                 bool& version) {
    o.run.equationKind = 4;
    o.run.rootKind = 1;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            help = true;
            continue;
        }
        if (arg == "--version") {
            version = true;
            continue;
        }
        if (arg == "--vary") {
            o.run.varyOrder = true;
            continue;
        }
        const bool known = arg == "--from" || arg == "--to" || arg == "--kind" || arg == "--roots" ||
                           arg == "--seed" || arg == "--stamp" || arg == "--cards" || arg == "--answers";
        if (!known) {
            return "неизвестный параметр " + arg;
        }
        if (i + 1 >= args.size()) {
            return "у параметра " + arg + " нет значения";
        }
        const std::string& value = args[++i];
        if (arg == "--from" || arg == "--to") {
            const auto number = ParseInteger(value);
            if (!number || *number < 1 || *number > 9999) {
                return arg + ": нужно целое число от 1 до 9999, а не \"" + value + "\"";
            }
            (arg == "--from" ? o.run.first : o.run.last) = static_cast<int32_t>(*number);
        } else if (arg == "--kind") {
            const auto kind = Choice(value, {"incomplete", "complete", "reduced", "all"});
            if (!kind) {
                return "--kind: неизвестный вид уравнений \"" + value +
                       "\" (incomplete, complete, reduced или all)";
            }
            o.run.equationKind = *kind;
        } else if (arg == "--roots") {
            const auto kind = Choice(value, {"integer", "rational", "real"});
            if (!kind) {
                return "--roots: неизвестный вид корней \"" + value + "\" (integer, rational или real)";
            }
            o.run.rootKind = *kind;
        } else if (arg == "--seed") {
            uint64_t seed = 0;
            const auto res = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (value.empty() || res.ec != std::errc() || res.ptr != value.data() + value.size()) {
                return "--seed: нужно целое неотрицательное число, а не \"" + value + "\"";
            }
            o.seed = seed;
        } else if (arg == "--stamp") {
            o.stamp = value;
        } else if (arg == "--cards") {
            o.cardsPath = value;
        } else {
            o.answersPath = value;
        }
    }
    return std::nullopt;
}

}  // namespace

std::string LocalStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char date[128];
    char time[128];
    std::strftime(date, sizeof date, "%x", &local);
    std::strftime(time, sizeof time, "%X", &local);
    return std::string("(") + date + " " + time + ")";
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CliOptions o;
    bool help = false;
    bool version = false;
    if (const auto problem = Parse(args, o, help, version)) {
        err << "quadcards-cli: " << *problem << '\n';
        return 2;
    }
    if (help) {
        out << kUsage;
        return 0;
    }
    if (version) {
        out << "quadcards-cli 2.0\n";
        return 0;
    }
    // A file that cannot be written is found out before the run, not after it.
    for (const std::string* path : {&o.cardsPath, &o.answersPath}) {
        std::string reason;
        if (!path->empty() && *path != "-" && !CanWriteBeside(*path, reason)) {
            err << "quadcards-cli: " << (path == &o.cardsPath ? "--cards" : "--answers")
                << ": нельзя записать файл " << *path << ": " << reason << '\n';
            return 2;
        }
    }

    o.run.stamp = o.stamp ? *o.stamp : LocalStamp();
    SeededRandomSource rng(o.seed ? *o.seed : ClockSeed());
    GeneratorState st;
    TextPanes panes;
    RunCards(st, rng, o.run, panes);

    const auto deliver = [&](const std::string& path, const std::string& text, const char* option) {
        if (path.empty() || path == "-") {
            out << text;
            return true;
        }
        std::string reason;
        if (!WriteFileAtomically(path, text, reason)) {
            err << "quadcards-cli: " << option << ": не удалось записать файл " << path << ": " << reason
                << '\n';
            return false;
        }
        return true;
    };
    const bool cardsOk = deliver(o.cardsPath, panes.cards, "--cards");
    const bool answersOk = deliver(o.answersPath, panes.answers, "--answers");
    out.flush();
    return cardsOk && answersOk ? 0 : 1;
}

}  // namespace quad
