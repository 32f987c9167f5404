-- The approval routines of purchase orders and their items. Their rules come
-- with the approval screen; until then they refuse with a message the error
-- form can show. Numbers are numeric: the module binds them so.

create function kavra_mat.aprova_ordem_compra(ano numeric, numero numeric, usuario text, flag numeric, empresa numeric)
  returns void
  language plpgsql as
$$
begin
  raise exception using message =
    'ORA-20001: A aprovação de ordens de compra ainda não está disponível nesta base.';
end
$$;

create function kavra_mat.aprova_item_compra(ano numeric, numero numeric, codigo_material numeric, usuario text, flag numeric)
  returns void
  language plpgsql as
$$
begin
  raise exception using message =
    'ORA-20001: A aprovação de itens de compra ainda não está disponível nesta base.';
end
$$;
