#include "support/FormFixture.h"

#include "core/Options.h"

namespace velunor::test {

FormFixture::FormFixture()
{
    folders.cache = (cache.path() / "Velunor_LE").string();
    form = std::make_unique<TipWindow>(services());
}

void FormFixture::start()
{
    form->Form_Load({1920 * 15, 1080 * 15});
    form->Timer1_Timer();
}

std::string FormFixture::option(std::string_view key, std::string_view fallback) const
{
    return settings.get(section::kOptionen, key, fallback);
}

} // namespace velunor::test
