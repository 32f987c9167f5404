#pragma once

#include <QVariant>

#include <functional>

class QWidget;

namespace registry {

// How the registry's lists ask for the entity detail: the detail screen lives
// in a layer of its own and registers the opener once; until it does, the
// lists do their own work and nothing opens.
enum class DetailMode {
    Novo,      // a new entity (id 0)
    Altera,    // changes to an existing entity
    Visualiza, // an existing entity, the session may not change it
};

struct DetailRequest {
    QVariant idEntidade;
    DetailMode mode = DetailMode::Altera;
    // What the detail's situacao becomes: "N" for a new entity, "A" otherwise.
    QString situacao;
};

// Shows the detail modally, owned by owner, and returns when it closed.
using DetailOpener = std::function<void(QWidget *owner, const DetailRequest &request)>;

void setEntityDetailOpener(DetailOpener opener);
// Runs the registered opener; nothing without one.
void openEntityDetail(QWidget *owner, const DetailRequest &request);

} // namespace registry
