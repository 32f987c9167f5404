#pragma once

#include <QVariant>

#include <functional>

class QWidget;

namespace registry {

// How the registry's lists ask for the entity detail: by default the detail
// is shown (showEntityDetail); another opener may take its place (tests
// record what the lists asked for), and an empty one gives the default back.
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
// Runs the registered opener, else shows the detail.
void openEntityDetail(QWidget *owner, const DetailRequest &request);

} // namespace registry
