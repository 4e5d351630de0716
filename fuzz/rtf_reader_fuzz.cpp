// libFuzzer target for the RTF reader: any input must read without a fault,
// and every paragraph read must come back unchanged through the writer.

#include "rtf/FontSizeShift.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const velunor::RichDocument document = velunor::rtf::read(input);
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
