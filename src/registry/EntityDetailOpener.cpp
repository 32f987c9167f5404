#include "registry/EntityDetailOpener.h"

#include "registry/detail/AbreDetalhe.h"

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
    else
        showEntityDetail(owner, request);
}

} // namespace registry
