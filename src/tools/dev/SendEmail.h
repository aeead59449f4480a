#pragma once
// The editor's upload form: Mail saves the open level into the catalogue (EditorField::Save) and
// posts the catalogue to the maker's web server ("vantor/mail.php" on the setting web.host), with
// the fields "ver" (the catalogue version), "mail" (the address typed in `tex`, kept in the
// preference "email") and "data" (the catalogue XML, every double quote turned into a single
// one, as Base64). Apostrophes inside the document travel as "&apos;" so that the quote swap
// cannot end an attribute early. The message bar tells the end: uploaded, refused (the form
// would not save) or failed (no answer, or an HTTP error).

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <string>
#include <string_view>

namespace tartlet {
class InputField;
}

class SendEmail : public tartlet::Component {
public:
    static void Describe(tartlet::Schema<SendEmail>& schema);

    static constexpr std::string_view kEmailKey = "email";
    static constexpr std::string_view kAddressSetting = "editor.uploadAddress";  // the placeholder address
    static constexpr std::string_view kUploadPath = "vantor/mail.php";

    void Mail();
    /// The "data" field for a catalogue text.
    static std::string UploadData(std::string_view catalogue);

    tartlet::Ref<tartlet::InputField> tex;

protected:
    void OnStarted() override;

private:
    tartlet::Routine Upload();
};
