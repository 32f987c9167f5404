#pragma once

#include <QVariant>

#include <array>
#include <functional>

class QDialog;
class QWidget;

namespace registry {

// The roles an entity may have, in the order of the detail's role sets.
enum class Papel { AssessorPecuario, Cliente, Fornecedor, Funcionario, Pecuarista, Representante, Transportadora,
                   Cooperado, Terceiro };
constexpr int papelCount = 9;

struct PapelInfo {
    Papel papel;
    const char *radio;     // the radio button that selects it
    const char *indicador; // the disabled box ticked while the entity has it
    const char *coluna;    // its column of Q_Parametro_Setup (its ID_TIPO_ENTIDADE)
    int codigo;            // CODIGO_TIPO_ENTIDADE
};
const std::array<PapelInfo, papelCount> &papeis();
const PapelInfo &papelInfo(Papel papel);
inline int indice(Papel papel) { return int(papel); }

// A role's screen for the detail's current entity (F_Entidade2_Detalhe),
// made owned by owner, shown modally by the caller and then freed. With
// somenteLeitura the user may look but not change anything.
using RoleFormFactory = std::function<QDialog *(QWidget *owner, bool somenteLeitura)>;

// Each role's screen plugs in here; a role without one has its radio button
// disabled on the detail.
void setRoleForm(Papel papel, RoleFormFactory factory);
// Every role back to the screen it starts with (none for a role not built).
void restoreRoleForms();
const RoleFormFactory &roleForm(Papel papel);

} // namespace registry
