// The PDF typesetter's module, found beside the program and loaded on first use.
#include "cli/pdf_module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <string>

namespace quad {

namespace {

// Set before main by a program that links the typesetter.
PdfFormatMaker g_maker = nullptr;
// The module's entry, once loaded.
PdfModuleEntry g_entry = nullptr;

// The folder of the running program, "/" ended, from the kernel's own link; empty when unknown.
std::string ProgramFolder() {
    std::array<char, 4096> path{};
    const ssize_t size = ::readlink("/proc/self/exe", path.data(), path.size());
    if (size <= 0 || static_cast<size_t>(size) >= path.size()) {
        return {};
    }
    std::string folder(path.data(), static_cast<size_t>(size));
    folder.erase(folder.rfind('/') + 1);
    return folder;
}

PdfModuleEntry LoadModule() {
    const std::string folder = ProgramFolder();
    if (folder.empty()) {
        throw DocumentError("не найдена папка программы, где лежит модуль листов PDF");
    }
    std::string reason;
    // Installed, the module lies in the package's folder of libraries; in the build tree,
    // beside the program.
    for (const char* place : {QUADCARDS_PDF_MODULE_FROM_BINDIR, QUADCARDS_PDF_MODULE_NAME}) {
        const std::string path = folder + place;
        if (::access(path.c_str(), F_OK) != 0) {
            continue;
        }
        // Kept loaded for the rest of the process: the formats it makes live in it.
        void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (module == nullptr) {
            const char* error = ::dlerror();
            reason = error != nullptr ? error : path;
            break;
        }
        if (void* entry = ::dlsym(module, kPdfModuleEntry)) {
            return reinterpret_cast<PdfModuleEntry>(entry);
        }
        reason = path + ": нет " + kPdfModuleEntry;
        break;
    }
    if (reason.empty()) {
        reason = "нет файла " + folder + QUADCARDS_PDF_MODULE_FROM_BINDIR;
    }
    throw DocumentError("не удалось загрузить модуль листов PDF: " + reason);
}

}  // namespace

std::unique_ptr<DocumentFormat> MakePdfFormat(const SheetSetup& setup) {
    if (g_maker != nullptr) {
        return g_maker(setup);
    }
    if (g_entry == nullptr) {
        g_entry = LoadModule();
    }
    return std::unique_ptr<DocumentFormat>(g_entry(setup));
}

void UsePdfFormatMaker(PdfFormatMaker maker) { g_maker = maker; }

}  // namespace quad
