// The fixed pieces of answer lines, defined once for every generator.
#include "gen/answer_texts.h"

namespace quad {

std::string RadicalText(int32_t out, int32_t in, int32_t den) {
    std::string text;
    if (out != 1) {
        text = std::to_string(out) + " ";
    }
    text += "KK(" + std::to_string(in) + ")";
    if (den != 1) {
        text += "/" + std::to_string(den);
    }
    return text;
}

}  // namespace quad
