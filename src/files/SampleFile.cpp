#include "files/SampleFile.h"

#include "core/FrmTip.h"
#include "core/StatusTexts.h"
#include "encoding/TextEncoding.h"
#include "files/BackupNames.h"

#include <array>
#include <string>

namespace velunor {
namespace {

// Romans in the 1912 Luther text, in its orthography.
constexpr std::array<std::string_view, 18> kSampleLines = {
    "Röm2,4 Oder verachtest du den Reichtum seiner Güte, Geduld und Langmütigkeit? Weißt du nicht, daß dich "
    "Gottes Güte zur Buße leitet?",
    "Röm2,11 Denn es ist kein Ansehen der Person vor Gott.",
    "Röm2,13 Denn vor Gott sind nicht, die das Gesetz hören, gerecht; sondern die das Gesetz tun, werden "
    "gerecht sein.",
    "Röm3,20 darum daß kein Fleisch durch des Gesetzes Werke vor ihm gerecht sein kann; denn durch das "
    "Gesetz kommt Erkenntnis der Sünde.",
    "Röm3,22 Ich sage aber von solcher Gerechtigkeit vor Gott, die da kommt durch den Glauben an Jesum "
    "Christum zu allen und auf alle, die da glauben.",
    "Röm3,23 Denn es ist hier kein Unterschied: sie sind allzumal Sünder und mangeln des Ruhmes, den sie bei "
    "Gott haben sollten,",
    "Röm3,24 und werden ohne Verdienst gerecht aus seiner Gnade durch die Erlösung, so durch Christum Jesum "
    "geschehen ist,",
    "Röm3,28 So halten wir es nun, daß der Mensch gerecht werde ohne des Gesetzes Werke, allein durch den "
    "Glauben.",
    "Röm5,18 Wie nun durch eines Sünde die Verdammnis über alle Menschen gekommen ist, so ist auch durch "
    "eines Gerechtigkeit die Rechtfertigung des Lebens über alle Menschen gekommen.",
    "Röm6,3 Wisset ihr nicht, daß alle, die wir in Jesum Christum getauft sind, die sind in seinen Tod "
    "getauft?",
    "Röm6,4 So sind wir ja mit ihm begraben durch die Taufe in den Tod, auf daß, gleichwie Christus ist "
    "auferweckt von den Toten durch die Herrlichkeit des Vaters, also sollen auch wir in einem neuen Leben "
    "wandeln.",
    "Röm6,23 Denn der Tod ist der Sünde Sold; aber die Gabe Gottes ist das ewige Leben in Christo Jesu, "
    "unserm HERRN.",
    "Röm7,18 Denn ich weiß, daß in mir, das ist in meinem Fleische, wohnt nichts Gutes. Wollen habe ich "
    "wohl, aber vollbringen das Gute finde ich nicht.",
    "Röm7,19 Denn das Gute, das ich will, das tue ich nicht; sondern das Böse, das ich nicht will, das tue "
    "ich.",
    "Röm7,24 Ich elender Mensch! wer wird mich erlösen von dem Leibe dieses Todes?",
    "Röm7,25 Ich danke Gott durch Jesum Christum, unserm HERRN. So diene ich nun mit dem Gemüte dem Gesetz "
    "Gottes, aber mit dem Fleische dem Gesetz der Sünde.",
    "Röm8,1 So ist nun nichts Verdammliches an denen, die in Christo Jesu sind, die nicht nach dem Fleische "
    "wandeln, sondern nach dem Geist.",
    "Röm8,14 Denn welche der Geist Gottes treibt, die sind Gottes Kinder.",
};

} // namespace

std::string sampleText()
{
    std::string text;
    for (std::string_view line : kSampleLines) {
        text += "\r\n";
        text += line;
    }
    return text;
}

void BeispieltextErstellen(FrmTip& form)
{
    const std::string text = sampleText();
    form.model().Text1.setText(text);
    const std::string path = form.programPath(kDefaultTextFile);
    // The view shows the sample either way; a failed write is in the log.
    (void)form.services().files.replaceAtomically(path, utf8ToWindows1252(text));
}

void mnuBeispieltext_Click(FrmTip& form)
{
    const std::string path = form.programPath(kDefaultTextFile);
    std::string backup;
    if (form.services().files.isFile(path)) {
        if (form.services().dialogs.message(
                std::string(kDefaultTextFile) + " ist schon vorhanden.\r\nDatei überschreiben?", kProductName,
                MessageButtons::OkCancel, MessageIcon::None) != MessageAnswer::Ok)
            return;
        // The user's own verses are kept beside the sample before it replaces them.
        backup = form.programPath(
            backupFileName(kDefaultTextFile, form.services().clock.now(), form.services().locale));
        if (!form.services().files.copyFile(path, backup)) {
            form.showStatus(status::backupFailed(path));
            return;
        }
    }
    BeispieltextErstellen(form);
    form.openFile(path);
    if (!backup.empty())
        form.showStatus(status::keptAs(backup));
}

} // namespace velunor
