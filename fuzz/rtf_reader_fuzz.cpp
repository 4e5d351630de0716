// libFuzzer target for the RTF reader: any input must read without a fault,
// read in pieces give what it gives read whole, and every paragraph read must
// come back unchanged through the writer.

#include "rtf/FontSizeShift.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const velunor::RichDocument document = velunor::rtf::read(input);

    // Pieces of 1 to 64 bytes as the input's last byte says: every cut
    // through words, escapes and \bin data is met somewhere.
    const std::size_t pieceSize = size == 0 ? 1 : 1 + data[size - 1] % 64;
    std::size_t given = 0;
    velunor::RichDocument pieces;
    velunor::rtf::readParagraphs(
        [&](std::string& buffer) {
            const std::size_t n = std::min(pieceSize, input.size() - given);
            buffer.append(input.substr(given, n));
            given += n;
            return given < input.size();
        },
        [&](velunor::Paragraph&& paragraph) { pieces.paragraphs.push_back(std::move(paragraph)); });
    if (pieces != document) {
        std::fprintf(stderr, "read in pieces of %zu bytes, the document differs\n", pieceSize);
        __builtin_trap();
    }

    for (const velunor::Paragraph& paragraph : document.paragraphs) {
        const std::string written = velunor::rtf::writeParagraph(paragraph);
        const velunor::RichDocument again = velunor::rtf::read(written);
        if (again.paragraphs.size() != 1 || again.paragraphs[0] != paragraph) {
            std::fprintf(stderr, "paragraph changed through the writer:\n%s\n", written.c_str());
            __builtin_trap();
        }
        // The zoom shifts stored paragraphs; the result must stay readable.
        velunor::rtf::read(velunor::rtf::shiftFontSizes(written, size % 2 == 0 ? 3 : -40));
    }
    return 0;
}
