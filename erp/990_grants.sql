-- Rights of the ERP users, over every object the earlier scripts made.
-- Runs last, so objects added by any script are covered.
do $$
declare
  s name;
begin
  for s in select nspname from pg_namespace
            where nspname not like 'pg\_%' and nspname <> 'information_schema'
  loop
    execute format('grant usage on schema %I to kavra_user', s);
    execute format('grant select, insert, update, delete on all tables in schema %I to kavra_user', s);
    execute format('grant usage, select, update on all sequences in schema %I to kavra_user', s);
    execute format('grant execute on all functions in schema %I to kavra_user', s);
  end loop;
end
$$;

-- Companies and configuration are read-only for the users.
revoke insert, update, delete on kavra_fis.empresa, kavra.config_kavra, kavra.usuario_empresa, kavra_nfe.parametros
  from kavra_user;

-- What only the database writes or reads.
revoke insert, update, delete on kavra.parametro_log, kavra.role_senha, kavra_fis.ctb_online_pendencia from kavra_user;
revoke all on kavra.role_senha from kavra_user;

-- Purchasing: only the approval routines decide, and tiers are not the
-- approvers' to change. Of the items the users may change quantities and
-- values only (the item screen's own update).
revoke insert, update, delete on kavra_mat.ordem_compra, kavra_mat.aprovacao_ordem_compra,
  kavra_mat.assinatura_ordem_compra, kavra_mat.alcada_aprovacao, kavra_mat.parametro_materiais from kavra_user;
revoke insert, update, delete on kavra_mat.item_compra from kavra_user;
grant update (quantidade, valor_total) on kavra_mat.item_compra to kavra_user;

-- The tax authority's CT-e units and the approval tiers are read-only here.
revoke insert, update, delete on kavra_fis.cte_unidade_medida, kavra_ger.tipo_alcada from kavra_user;
