#include "registry/EntityDetailOpener.h"

namespace registry {

namespace {

DetailOpener &opener()
{
    static DetailOpener registered;
    return registered;
}

} // namespace

void setEntityDetailOpener(DetailOpener o)
{
    opener() = std::move(o);
}

void openEntityDetail(QWidget *owner, const DetailRequest &request)
{
    if (opener())
        opener()(owner, request);
}

} // namespace registry
