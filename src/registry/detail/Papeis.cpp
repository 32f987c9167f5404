/*
 * Keeps two tables with one slot per role: the fixed facts listed by papeis(), and the replaceable
 * functions that build each role's screen. Both are indexed by the role's position in the Papel
 * enum, so the enum, papelCount and the rows must change together.
 */
#include "registry/detail/Papeis.h"

#include "registry/supplier/TF_Entidade2_Fornecedor.h"

namespace registry {

const std::array<PapelInfo, papelCount> &papeis()
{
    // Rows follow the enum's order because papelInfo indexes instead of searching:
    // Papel::Fornecedor is 2, so it reads the third row, whose codigo is 3.
    static const std::array<PapelInfo, papelCount> all{{
        {Papel::AssessorPecuario, "rbAssessorPecuario", "cbAssessorPecuario", "Assessor", 6},
        {Papel::Cliente, "rbCliente", "cbCliente", "Cliente", 1},
        {Papel::Fornecedor, "rbFornecedor", "cbFornecedor", "Fornecedor", 3},
        {Papel::Funcionario, "rbFuncionario", "cbFuncionario", "Funcionario", 7},
        {Papel::Pecuarista, "rbPecuarista", "cbPecuarista", "Pecuarista", 5},
        {Papel::Representante, "rbRepresentante", "cbRepresentante", "Representante", 2},
        {Papel::Transportadora, "rbTransportadora", "cbTransportadora", "Transportadora", 4},
        {Papel::Cooperado, "rbCooperado", "cbCooperado", "Cooperado", 9},
        {Papel::Terceiro, "rbTerceiro", "cbTerceiro", "Terceiro", 10},
    }};
    return all;
}

const PapelInfo &papelInfo(Papel papel)
{
    return papeis()[size_t(indice(papel))];
}

namespace {

// The screens of the roles built so far.
std::array<RoleFormFactory, papelCount> padroes()
{
    // Slots not assigned below stay empty functions; test one before calling it, as calling an
    // empty std::function throws.
    std::array<RoleFormFactory, papelCount> padrao;
    padrao[size_t(indice(Papel::Fornecedor))] = fornecedorRoleForm();
    return padrao;
}

std::array<RoleFormFactory, papelCount> &factories()
{
    // Tests may replace any.
    static std::array<RoleFormFactory, papelCount> registered = padroes();
    return registered;
}

} // namespace

void setRoleForm(Papel papel, RoleFormFactory factory)
{
    factories()[size_t(indice(papel))] = std::move(factory);
}

void restoreRoleForms()
{
    factories() = padroes();
}

const RoleFormFactory &roleForm(Papel papel)
{
    return factories()[size_t(indice(papel))];
}

} // namespace registry
