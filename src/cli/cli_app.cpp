// The command-line tool: options, the run and its check, where its texts go, and the check of
// a pair of files.
#include "cli/cli_app.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <iterator>
#include <optional>
#include <ostream>
#include <string_view>

#include "cli/pdf_module.h"
#include "export/docx_document.h"
#include "export/export_texts.h"
#include "export/rtf_engine.h"
#include "export/word_export.h"
#include "front/run_inputs.h"
#include "gen/card_run.h"
#include "io/file_batch.h"
#include "io/file_reader.h"
#include "model/kind_words.h"
#include "io/io_texts.h"
#include "quadcards_version.h"
#include "run/request.h"
#include "run/run_service.h"
#include "solve/answer_check.h"
#include "solve/equation_read.h"
#include "solve/pane_text_read.h"
#include "solve/solution_text.h"
#include "text/integer_text.h"
#include "text/utf8_text.h"

namespace quad {

namespace {

// The kinds of document --format knows, by their files' extensions.
const std::array<std::string, 3> kFormats = {export_texts::kDefaultSuffix, export_texts::kPdfSuffix,
                                             export_texts::kDocxSuffix};

// "rtf, pdf или docx через запятую".
std::string FormatList() {
    return kFormats[0] + ", " + kFormats[1] + " или " + kFormats[2] + " через запятую";
}

std::string Usage() {
    return "Использование: quadcards-cli [--from N] [--to M] [--kind ВИД] [--roots КОРНИ] [--vary]\n"
           "                     [--seed S] [--stamp ТЕКСТ] [--cards ФАЙЛ|-] [--answers ФАЙЛ|-]\n"
           "                     [--solutions ФАЙЛ|-] [--save-dir ПАПКА] [--format rtf,pdf,docx]\n"
           "                     [--key blocks|strips] [--no-wait]\n"
           "       quadcards-cli --check КАРТОЧКИ ОТВЕТЫ\n"
           "       quadcards-cli --help | --version\n"
           "\n"
           "Карточки квадратных уравнений с ответами (по 8 уравнений в карточке).\n"
           "  --from N, --to M   номера первой и последней карточки, " +
           std::to_string(kMinCard) + ".." + std::to_string(kMaxCard) +
           " (по умолчанию 1 и 1)\n"
           "  --kind ВИД         вид уравнений: " +
           WordList(kKindWords, true) + "\n                     или " + WordList(kKindWords, false) +
           " (по умолчанию все)\n"
           "  --roots КОРНИ      вид корней: " +
           WordList(kRootWords, true) + "\n                     или " + WordList(kRootWords, false) +
           " (по умолчанию целые)\n"
           "  --vary             варьировать записи уравнений\n"
           "  --seed S           начальное число случайной последовательности (по умолчанию от часов)\n"
           "  --stamp ТЕКСТ      подпись в заголовках вместо \"(дата время)\"\n"
           "  --cards ФАЙЛ       куда записать карточки (- : стандартный вывод)\n"
           "  --answers ФАЙЛ     куда записать ответы (- : стандартный вывод)\n"
           "  --solutions ФАЙЛ   куда записать решения всех уравнений по шагам (- : стандартный вывод)\n"
           "  --save-dir ПАПКА   сохранить карточки, ответы и решения как документы RTF с настоящими\n"
           "                     дробями и корнями в эту папку под предлагаемыми именами\n"
           "  --format ВИДЫ      виды документов для --save-dir через запятую: rtf (по умолчанию),\n"
           "                     pdf (листы для печати: карточки в рамках для разрезания, ответы),\n"
           "                     docx (документы Word с формулами, которые можно править)\n"
           "  --no-wait          не ждать, пока другой запуск допишет в ту же папку, а сразу\n"
           "                     завершиться с кодом 2, ничего не записав\n"
           "  --check КАРТОЧКИ ОТВЕТЫ\n"
           "                     проверить файлы карточек и ответов (как их пишет программа): решить\n"
           "                     каждое уравнение и сравнить с ответом (файлы до 64 МБ); корни\n"
           "                     в любом порядке и любой равной записи, корень KK( или КК(\n"
           "  --key ВИД          ответы в листах PDF и документах DOCX: blocks (по умолчанию: по\n"
           "                     карточкам) или strips (полосками в той же сетке, что и карточки,\n"
           "                     чтобы отрезать ответы каждой карточки и приложить к ней; только\n"
           "                     с --format pdf или docx)\n"
           "  --help             эта справка\n"
           "  --version          версия программы\n"
           "\n"
           "Каждый ответ проверяется решением уравнения; итог («Ответы проверены: N из N») выводится\n"
           "в стандартный поток ошибок.\n"
           "Коды завершения: 0 - готово; 1 - файл или стандартный вывод не удалось записать;\n"
           "2 - неверные параметры, файл, который нельзя записать или прочитать, или с --no-wait\n"
           "другой запуск, который пишет в ту же папку (ничего не записано);\n"
           "3 - ответ не совпал с решением (ничего не записано).\n";
}

// Parses args into options; on bad input returns a one-line message naming the option. The
// run's own fields are read by the one reader of requests, which every front shares.
std::optional<std::string> Parse(const std::vector<std::string>& args, CliOptions& o) {
    RequestText request;
    // Whether anything but --check was given: the check runs alone.
    bool runOption = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--check") {
            if (i + 2 >= args.size() || args[i + 1].empty() || args[i + 2].empty()) {
                return "--check: нужны два файла: карточки и ответы";
            }
            o.check = {args[i + 1], args[i + 2]};
            i += 2;
            continue;
        }
        runOption = true;
        if (arg == "--help" || arg == "-h") {
            o.help = true;
            continue;
        }
        if (arg == "--version") {
            o.version = true;
            continue;
        }
        if (arg == "--vary") {
            request.vary = "1";
            continue;
        }
        if (arg == "--no-wait") {
            o.noWait = true;
            continue;
        }
        const bool known = arg == "--from" || arg == "--to" || arg == "--kind" || arg == "--roots" ||
                           arg == "--seed" || arg == "--stamp" || arg == "--cards" || arg == "--answers" ||
                           arg == "--solutions" || arg == "--save-dir" || arg == "--format" || arg == "--key";
        if (!known) {
            return "неизвестный параметр " + arg;
        }
        if (i + 1 >= args.size()) {
            return "у параметра " + arg + " нет значения";
        }
        const std::string& value = args[++i];
        if (arg == "--from") {
            request.first = value;
        } else if (arg == "--to") {
            request.last = value;
        } else if (arg == "--kind") {
            request.kind = value;
        } else if (arg == "--roots") {
            request.roots = value;
        } else if (arg == "--seed") {
            // Empty, as in the window's and the page's field, asks for a new series.
            request.series = value;
        } else if (arg == "--stamp") {
            request.title = value;
        } else if (arg == "--key") {
            request.key = value;
        } else if (arg == "--save-dir") {
            if (value.empty()) {
                return "--save-dir: нужна папка";
            }
            o.saveDir = value;
        } else if (arg == "--format") {
            // The kinds of document in the order asked for, each one once.
            o.formats.clear();
            for (size_t at = 0; at <= value.size();) {
                const size_t comma = std::min(value.find(',', at), value.size());
                const std::string format = value.substr(at, comma - at);
                if (std::find(kFormats.begin(), kFormats.end(), format) == kFormats.end()) {
                    return "--format: неизвестный вид документов \"" + format + "\" (" + FormatList() + ")";
                }
                if (std::find(o.formats.begin(), o.formats.end(), format) != o.formats.end()) {
                    return "--format: вид документов \"" + format + "\" назван дважды";
                }
                o.formats.push_back(format);
                at = comma + 1;
            }
        } else if (value.empty()) {
            // An empty name would silently mean standard output.
            return arg + ": нужно имя файла или -";
        } else if (arg == "--cards") {
            o.cardsPath = value;
        } else if (arg == "--solutions") {
            o.solutionsPath = value;
        } else {
            o.answersPath = value;
        }
    }
    if (o.check && runOption) {
        return "--check: проверка файлов не сочетается с другими параметрами";
    }
    const RequestReading reading = ReadRunRequest(request);
    if (reading.problem) {
        return std::string(NamesOf(reading.problem->field).option) + ": " + reading.problem->message;
    }
    o.run = reading.request->options;
    o.seed = reading.request->series;
    if (reading.request->titleGiven) {
        o.stamp = reading.request->options.stamp;
    }
    o.key = reading.request->key;
    if (!o.formats.empty() && !o.saveDir) {
        return "--format: документы сохраняются только вместе с --save-dir";
    }
    if (o.formats.empty()) {
        o.formats = {export_texts::kDefaultSuffix};
    }
    // Strips are a layout of the PDF sheets and the DOCX: asked for without either, they would
    // be lost unsaid.
    if (o.key == KeyLayout::Strips &&
        std::find(o.formats.begin(), o.formats.end(), export_texts::kPdfSuffix) == o.formats.end() &&
        std::find(o.formats.begin(), o.formats.end(), export_texts::kDocxSuffix) == o.formats.end()) {
        return "--key: ответы полосками бывают только в листах PDF и документах DOCX (--save-dir ПАПКА "
               "--format pdf или docx)";
    }
    return std::nullopt;
}

// Where a document of --save-dir goes: the folder, the name the window would propose, the
// format's extension.
std::string DocumentPath(const std::string& dir, const std::string& name, const std::string& suffix) {
    return dir + (dir.back() == '/' ? "" : "/") + name + "." + suffix;
}

// Where a file of the run goes, the option that named it, what it holds, and for a document
// its format's extension.
struct Destination {
    const char* option;
    std::string path;
    PaneKind pane;
    std::string format;

    bool document() const { return !format.empty(); }
};

// The most --check reads of either file: the texts of 9999 cards take a few megabytes.
constexpr size_t kMostCheckedBytes = size_t{64} << 20;

// The whole of a file --check is given, or nothing with the reason: a regular file or a pipe
// (a shell's "<(...)") of at most kMostCheckedBytes; a folder, a device or an endless stream
// would never end or never fit.
std::optional<std::string> ReadChecked(const std::string& path, std::string& reason) {
    SmallFileProblem problem;
    std::optional<std::string> text = ReadSmallFile(path, kMostCheckedBytes, ReadablePipes::Read, problem);
    switch (problem.kind) {
        case SmallFileProblem::Kind::None:
            break;
        case SmallFileProblem::Kind::System:
            reason = std::strerror(problem.error);
            break;
        case SmallFileProblem::Kind::Folder:
            reason = "это папка, а не файл";
            break;
        case SmallFileProblem::Kind::NotRegular:
            reason = "это не обычный файл";
            break;
        case SmallFileProblem::Kind::TooLarge:
            reason = "файл больше 64 МБ";
            break;
    }
    return text;
}

// The run as the command line needs it: every card written into the texts asked for as it
// comes, each text reserved once for the whole run; the cards themselves kept (moved, never
// copied) only for documents.
class RunTexts final : public RunSink {
public:
    struct Wanted {
        bool cards = false;
        bool answers = false;
        bool solutions = false;
        bool keepCards = false;
    };
    explicit RunTexts(Wanted wanted) : m_wanted(wanted) {}

    void setProgressMaximum(int64_t) override {}
    void setProgress(int64_t) override {}
    void startRun(const RunOptions& options) override {
        if (m_wanted.cards) {
            ReserveText(cardsText, CardsTextReserve(options));
        }
        if (m_wanted.answers) {
            ReserveText(answersText, AnswersTextReserve(options));
        }
        if (m_wanted.keepCards) {
            cards.reserve(static_cast<size_t>(CardCount(options)));
        }
    }
    void appendCard(const Card& card) override {
        if (m_wanted.cards) {
            AppendCardText(cardsText, card);
        }
        if (m_wanted.answers) {
            AppendAnswersText(answersText, card);
        }
        if (m_wanted.solutions) {
            solve::AppendSolutionsText(solutionsText, card);
        }
    }
    void takeCard(Card&& card) override {
        appendCard(card);
        if (m_wanted.keepCards) {
            cards.push_back(std::move(card));
        }
    }

    std::string cardsText;
    std::string answersText;
    std::string solutionsText;
    std::vector<Card> cards;

private:
    Wanted m_wanted;
};

// --check: the two texts read back, each equation solved and compared with its answer.
int CheckFiles(const std::string& cardsPath, const std::string& answersPath, std::ostream& out, std::ostream& err) {
    std::string reason;
    const auto cardsText = ReadChecked(cardsPath, reason);
    const auto answersText = cardsText ? ReadChecked(answersPath, reason) : std::nullopt;
    if (!answersText) {
        err << "quadcards-cli: --check: нельзя прочитать файл " << OneLine(cardsText ? answersPath : cardsPath)
            << ": " << OneLine(reason) << '\n';
        return 2;
    }
    const auto refuse = [&](const std::string& path, int64_t line, const std::string& what) {
        err << "quadcards-cli: " << OneLine(path) << ": строка " << line << ": " << OneLine(what) << '\n';
        return 2;
    };
    solve::CardsReading reading = solve::ReadCardsText(*cardsText);
    if (reading.problem) {
        return refuse(cardsPath, reading.problem->line, reading.problem->what);
    }
    if (const auto problem = solve::ReadAnswersText(*answersText, reading.cards)) {
        return refuse(answersPath, problem->line, problem->what);
    }
    for (size_t i = 0; i < reading.cards.size(); ++i) {
        const auto& equations = reading.cards[i].equations;
        for (size_t k = 0; k < equations.size(); ++k) {
            const std::string text = NotationOf(equations[k]);
            const solve::EquationReading equation = solve::ReadEquation(text);
            if (!equation.equation) {
                return refuse(cardsPath, reading.firstEquationLines[i] + static_cast<int64_t>(k),
                              equation.problem + ": «" + text + "»");
            }
        }
    }
    if (reading.cards.empty()) {
        err << "quadcards-cli: --check: в файле " << OneLine(cardsPath) << " нет ни одной карточки\n";
        return 2;
    }
    const solve::CheckReport report = solve::CheckAnswers(reading.cards);
    // An equation the solver cannot take (its exact arithmetic would overflow) is not checked:
    // that is no wrong answer.
    bool unchecked = false;
    for (const solve::Mismatch& mismatch : report.mismatches) {
        if (mismatch.unsolved) {
            err << "quadcards-cli: " << OneLine(solve::UncheckedText(mismatch)) << '\n';
            unchecked = true;
        }
    }
    if (unchecked) {
        return 2;
    }
    for (const solve::Mismatch& mismatch : report.mismatches) {
        out << OneLine(solve::MismatchText(mismatch)) << '\n';
    }
    out.flush();
    err << solve::CheckedText(report) << '\n';
    return report.mismatches.empty() ? 0 : 3;
}

}  // namespace

std::optional<std::string> ParseCliOptions(const std::vector<std::string>& args, CliOptions& options) {
    options = CliOptions{};
    const std::optional<std::string> problem = Parse(args, options);
    if (problem) {
        return OneLine(*problem);
    }
    return std::nullopt;
}

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CliOptions o;
    if (const auto problem = ParseCliOptions(args, o)) {
        err << "quadcards-cli: " << *problem << '\n';
        return 2;
    }
    if (o.help) {
        out << Usage();
        return 0;
    }
    if (o.version) {
        out << "quadcards-cli " QUADCARDS_VERSION "\n";
        return 0;
    }
    if (o.check) {
        return CheckFiles(o.check->first, o.check->second, out, err);
    }
    // A name of standard output itself (/dev/stdout, or the very file it was sent to) is
    // standard output: its text goes there in order, never into a file replaced under it.
    for (std::string* path : {&o.cardsPath, &o.answersPath, &o.solutionsPath}) {
        if (!path->empty() && *path != "-" && IsStandardOutput(*path)) {
            *path = "-";
        }
    }
    // Every file of the run, checked before the run: a file that cannot be written, or one
    // named twice, is found out before any work and before anything is written.
    std::vector<Destination> destinations;
    if (!o.cardsPath.empty() && o.cardsPath != "-") {
        destinations.push_back({"--cards", o.cardsPath, PaneKind::Cards, {}});
    }
    if (!o.answersPath.empty() && o.answersPath != "-") {
        destinations.push_back({"--answers", o.answersPath, PaneKind::Answers, {}});
    }
    if (!o.solutionsPath.empty() && o.solutionsPath != "-") {
        destinations.push_back({"--solutions", o.solutionsPath, PaneKind::Solutions, {}});
    }
    if (o.saveDir) {
        const std::string stem = FileStem(o.run);
        for (const std::string& format : o.formats) {
            for (const PaneKind pane : {PaneKind::Cards, PaneKind::Answers, PaneKind::Solutions}) {
                destinations.push_back(
                    {"--save-dir", DocumentPath(*o.saveDir, ProposedName(stem, pane), format), pane, format});
            }
        }
    }
    for (size_t i = 0; i < destinations.size(); ++i) {
        const Destination& d = destinations[i];
        FileError error;
        if (!CheckTarget(d.path, error)) {
            err << "quadcards-cli: " << d.option
                << (d.document() ? ": нельзя сохранить документ " : ": нельзя записать файл ")
                << OneLine(d.path) << ": " << OneLine(error.reason) << '\n';
            return 2;
        }
        for (size_t j = 0; j < i; ++j) {
            if (SameTarget(destinations[j].path, d.path)) {
                err << "quadcards-cli: " << d.option << ": " << OneLine(d.path) << ": тот же файл, что и "
                    << destinations[j].option << '\n';
                return 2;
            }
        }
    }

    const RunPlan plan = PlanOf(RunRequest{.options = o.run, .series = o.seed, .titleGiven = o.stamp.has_value(),
                                           .key = o.key},
                                NewSeries, LocalStamp);
    o.run = plan.options;
    const uint64_t series = plan.series;
    const bool toStandardOutput = !o.saveDir;
    RunTexts run({.cards = !o.cardsPath.empty() || toStandardOutput,
                  .answers = !o.answersPath.empty() || toStandardOutput,
                  .solutions = !o.solutionsPath.empty(),
                  .keepCards = o.saveDir.has_value()});
    // Every answer is checked against the solution of its printed equation before anything
    // leaves the program.
    const solve::CheckReport report = MakeCheckedRun(plan, run);
    if (!report.mismatches.empty()) {
        for (const solve::Mismatch& mismatch : report.mismatches) {
            err << "quadcards-cli: " << OneLine(solve::MismatchText(mismatch)) << '\n';
        }
        err << solve::CheckedText(report) << '\n';
        return 3;
    }

    // Every file of the run is made first; then they go in place together, in the batch's order.
    std::string& cardsText = run.cardsText;
    std::string& answersText = run.answersText;
    std::string& solutionsText = run.solutionsText;
    const RtfFormat rtf;
    const DocxFormat docx(SheetSetup{.series = series, .run = o.run, .key = o.key});
    // Loaded only when a PDF is asked for: a run without one never loads the typesetter.
    std::unique_ptr<DocumentFormat> pdf;
    // Another run writing into the same folder is waited for, and said so; and what a killed run
    // left there is put right and said so, each on one line of its own.
    FileBatch batch(FileWriter().waitForOthers(!o.noWait).tellUser([&err](const std::string& line) {
        err << "quadcards-cli: " << OneLine(line) << std::endl;
    }));
    const auto failed = [&](const Destination& d, const std::string& path, const std::string& reason) {
        err << "quadcards-cli: " << d.option
            << (d.document() ? ": не удалось сохранить документ " : ": не удалось записать файл ") << OneLine(path)
            << ": " << OneLine(reason) << '\n';
        return 1;
    };
    for (const Destination& d : destinations) {
        std::string bytes;
        if (!d.document()) {
            // A text named by a file goes to that file alone, never to standard output too.
            bytes = std::move(d.pane == PaneKind::Cards     ? cardsText
                              : d.pane == PaneKind::Answers ? answersText
                                                            : solutionsText);
        } else {
            try {
                if (d.format == export_texts::kPdfSuffix && !pdf) {
                    pdf = MakePdfFormat(SheetSetup{.series = series, .run = o.run, .key = o.key});
                }
                const DocumentFormat& format = d.format == export_texts::kPdfSuffix    ? *pdf
                                               : d.format == export_texts::kDocxSuffix ? static_cast<const DocumentFormat&>(docx)
                                                                                       : rtf;
                bytes = format.render(run.cards, d.pane);
            } catch (const DocumentError& e) {
                return failed(d, d.path, e.what());
            }
        }
        FileError error;
        if (!batch.add(DocumentRoleOf(d.pane), d.path, std::move(bytes), error)) {
            return failed(d, d.path, error.reason);
        }
    }
    FileError error;
    if (!batch.commit(error)) {
        if (error.busy) {
            err << "quadcards-cli: " << OneLine(error.path) << ": " << error.reason << '\n';
            return 2;
        }
        const auto named = std::find_if(destinations.begin(), destinations.end(),
                                        [&](const Destination& d) { return d.path == error.path; });
        return failed(named != destinations.end() ? *named : destinations.front(), error.path, error.reason);
    }
    for (const std::string& path : batch.separatedLinks()) {
        err << "quadcards-cli: " << OneLine(path) << ": " << io_texts::kOtherLinksKeepOldText << '\n';
    }

    // Said once the files are in place and before standard output, whose reader may stop early.
    err << solve::CheckedText(report) << '\n';
    err.flush();
    // The texts for standard output follow the files, so that a reader who stops early (a
    // pager, head) cannot keep a file from being written. With documents asked for, a text goes
    // to standard output only when asked for too.
    if (o.cardsPath == "-" || (o.cardsPath.empty() && !o.saveDir)) {
        out << cardsText;
    }
    if (o.answersPath == "-" || (o.answersPath.empty() && !o.saveDir)) {
        out << answersText;
    }
    if (o.solutionsPath == "-") {
        out << solutionsText;
    }
    for (const Destination& d : destinations) {
        if (d.document()) {
            out << "Сохранено: " << OneLine(d.path) << '\n';
        }
    }
    out.flush();
    return 0;
}

}  // namespace quad
