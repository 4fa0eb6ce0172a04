// The command-line tool: options, the run, and where its two texts go.
#include "cli/cli_app.h"

#include <charconv>
#include <ctime>
#include <optional>
#include <ostream>
#include <span>

#include "export/atomic_file.h"
#include "export/export_texts.h"
#include "export/rtf_engine.h"
#include "export/word_export.h"
#include "gen/card_run.h"
#include "quadcards_version.h"

namespace quad {

namespace {

// The words of --kind and --roots: each value has an English and a Russian word, and the help,
// the parser and the error messages all read this one table.
struct OptionWord {
    const char* english;
    const char* russian;
    int32_t value;
};
constexpr OptionWord kKindWords[] = {
    {.english = "incomplete", .russian = "неполные", .value = 1},
    {.english = "complete", .russian = "полные", .value = 2},
    {.english = "reduced", .russian = "приведенные", .value = 3},
    {.english = "all", .russian = "все", .value = 4},
};
constexpr OptionWord kRootWords[] = {
    {.english = "integer", .russian = "целые", .value = 1},
    {.english = "rational", .russian = "рациональные", .value = 2},
    {.english = "real", .russian = "вещественные", .value = 3},
};

// "a|b|c" of the English or of the Russian words.
std::string WordList(std::span<const OptionWord> words, bool russian, const char* separator = "|") {
    std::string list;
    for (const OptionWord& word : words) {
        list += (list.empty() ? "" : separator);
        list += russian ? word.russian : word.english;
    }
    return list;
}

std::optional<int32_t> Choice(const std::string& text, std::span<const OptionWord> words) {
    for (const OptionWord& word : words) {
        if (text == word.english || text == word.russian) {
            return word.value;
        }
    }
    return std::nullopt;
}

std::string Usage() {
    return "Использование: quadcards-cli [--from N] [--to M] [--kind ВИД] [--roots КОРНИ] [--vary]\n"
           "                     [--seed S] [--stamp ТЕКСТ] [--cards ФАЙЛ|-] [--answers ФАЙЛ|-]\n"
           "                     [--save-dir ПАПКА] [--help] [--version]\n"
           "\n"
           "Карточки квадратных уравнений с ответами (по 8 уравнений в карточке).\n"
           "  --from N, --to M   номера первой и последней карточки, 1..9999 (по умолчанию 1 и 1)\n"
           "  --kind ВИД         вид уравнений: " +
           WordList(kKindWords, true) + "\n                     или " + WordList(kKindWords, false) +
           " (по умолчанию все)\n"
           "  --roots КОРНИ      вид корней: " +
           WordList(kRootWords, true) + "\n                     или " + WordList(kRootWords, false) +
           " (по умолчанию целые)\n"
           "  --vary             варьировать записи уравнений\n"
           "  --seed S           начальное число случайной последовательности (по умолчанию от часов)\n"
           "  --stamp ТЕКСТ      отметка времени в заголовках вместо \"(дата время)\"\n"
           "  --cards ФАЙЛ       куда записать карточки (- : стандартный вывод)\n"
           "  --answers ФАЙЛ     куда записать ответы (- : стандартный вывод)\n"
           "  --save-dir ПАПКА   сохранить карточки и ответы как документы RTF с настоящими дробями\n"
           "                     и корнями в эту папку под предлагаемыми именами\n"
           "  --help             эта справка\n"
           "  --version          версия программы\n";
}

struct CliOptions {
    RunOptions run;
    std::optional<uint64_t> seed;
    std::optional<std::string> stamp;
    std::string cardsPath;
    std::string answersPath;
    std::optional<std::string> saveDir;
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
                           arg == "--seed" || arg == "--stamp" || arg == "--cards" || arg == "--answers" ||
                           arg == "--save-dir";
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
            const auto kind = Choice(value, kKindWords);
            if (!kind) {
                return "--kind: неизвестный вид уравнений \"" + value + "\" (" +
                       WordList(kKindWords, true, ", ") + "; " + WordList(kKindWords, false, ", ") + ")";
            }
            o.run.equationKind = *kind;
        } else if (arg == "--roots") {
            const auto kind = Choice(value, kRootWords);
            if (!kind) {
                return "--roots: неизвестный вид корней \"" + value + "\" (" +
                       WordList(kRootWords, true, ", ") + "; " + WordList(kRootWords, false, ", ") + ")";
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
        } else if (arg == "--save-dir") {
            if (value.empty()) {
                return "--save-dir: нужна папка";
            }
            o.saveDir = value;
        } else if (arg == "--cards") {
            o.cardsPath = value;
        } else {
            o.answersPath = value;
        }
    }
    return std::nullopt;
}

// The documents go where the user said, under the names the window would propose, and the
// user learns each path as soon as its document is saved.
class SaveDirUi final : public ExportUi {
public:
    SaveDirUi(std::string dir, std::ostream& out, std::ostream& err)
        : m_dir(std::move(dir)), m_out(out), m_err(err) {}

    bool chooseFile(const std::string&, const std::string& proposedName, std::string& chosen) override {
        chosen = DocumentPath(m_dir, proposedName);
        m_chosen.push_back(chosen);
        return true;
    }
    static std::string DocumentPath(const std::string& dir, const std::string& name) {
        return dir + (dir.back() == '/' ? "" : "/") + name + "." + export_texts::kDefaultSuffix;
    }
    void setStatus(const std::string& text) override {
        // The answers start only after the cards are saved, and "Готово!" follows the answers.
        if ((text == export_texts::kAnswersStatus && m_chosen.size() == 2) ||
            (text == export_texts::kDone && m_chosen.size() == 2)) {
            m_out << "Сохранено: " << m_chosen[text == export_texts::kDone ? 1 : 0] << '\n';
        }
    }
    void setProgress(int64_t) override {}
    void setProgressMaximum(int64_t) override {}
    void showError(const std::string& message) override { m_err << "quadcards-cli: " << message << '\n'; }

private:
    std::string m_dir;
    std::ostream& m_out;
    std::ostream& m_err;
    std::vector<std::string> m_chosen;
};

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
        out << Usage();
        return 0;
    }
    if (version) {
        out << "quadcards-cli " QUADCARDS_VERSION "\n";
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
    const ExportChoices choices{o.run.equationKind, o.run.rootKind, o.run.varyOrder, o.run.first, o.run.last};
    if (o.saveDir) {
        const std::string stem = FileStem(choices);
        for (const std::string& name : {ProposedCardsName(stem), ProposedAnswersName(stem)}) {
            const std::string path = SaveDirUi::DocumentPath(*o.saveDir, name);
            std::string reason;
            if (!CanWriteBeside(path, reason)) {
                err << "quadcards-cli: --save-dir: нельзя сохранить документ " << path << ": " << reason
                    << '\n';
                return 2;
            }
        }
    }

    o.run.stamp = o.stamp ? *o.stamp : LocalStamp();
    SeededRandomSource rng(o.seed ? *o.seed : ClockSeed());
    GeneratorState st;
    TextPanes panes;
    RunCards(st, rng, o.run, panes);

    const auto deliver = [&](const std::string& path, const std::string& text, const char* option) {
        // With documents asked for, a text goes to standard output only when asked for too.
        if (path.empty() && o.saveDir) {
            return true;
        }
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
    bool documentsOk = true;
    if (o.saveDir) {
        SaveDirUi ui(*o.saveDir, out, err);
        documentsOk = ExportCardsAndAnswers(PaneLines(ShownCardsText(panes.cards)), PaneLines(panes.answers),
                                            choices, RtfWordFactory(), ui);
    }
    out.flush();
    return cardsOk && answersOk && documentsOk ? 0 : 1;
}

}  // namespace quad
