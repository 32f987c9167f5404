-- The view purchasing reads suppliers through. The registry owns the entity
-- (kavra_ven.entidade) and the supplier role (kavra_mat.fornecedor).

-- A row only for a supplier with a registry record, active or not.
create or replace view kavra_mat.v_fornecedor as
  select f.*, e.codigo_entidade, e.ativa
    from kavra_mat.fornecedor f
    join kavra_ven.entidade e on e.id_entidade = f.id_entidade;
