-- What the approval list asks of each order, item and request. The session's
-- user is session_user: these functions answer for who is logged in.

-- Signatures an order holds (the buyer's own step does not count).
create function kavra_mat.assinaturas_contidas(p_ano numeric, p_numero numeric) returns numeric
  language sql stable set search_path = pg_catalog as
$$
  select count(*)::numeric from kavra_mat.assinatura_ordem_compra a
   where a.ano_ordem_compra = p_ano and a.numero_ordem_compra = p_numero
$$;

-- The signers in signing order, "A; B": the form the screen appends in.
create function kavra_mat.usuarios_aprova_ordem_compra(p_ano numeric, p_numero numeric) returns text
  language sql stable set search_path = pg_catalog as
$$
  select string_agg(a.usuario, '; ' order by a.sequencial_aprovacao_ordem)
    from kavra_mat.assinatura_ordem_compra a
   where a.ano_ordem_compra = p_ano and a.numero_ordem_compra = p_numero
$$;

-- The families of the order's materials, "DEFENSIVOS, FERTILIZANTES". Each
-- material is looked up by its key: a join would let a small material table
-- be scanned whole on every call, and the list calls this once per order.
create function kavra_mat.familia_ordem_compra(p_ano numeric, p_numero numeric) returns text
  language sql stable set search_path = pg_catalog as
$$
  select string_agg(n.nome, ', ' order by n.nome)
    from (select distinct (select f.nome
                             from kavra_mat.material m
                             join kavra_mat.familia f on f.codigo_familia = m.codigo_familia
                            where m.codigo_material = i.codigo_material) as nome
            from kavra_mat.item_compra i
           where i.ano_ordem_compra = p_ano and i.numero_ordem_compra = p_numero) n
$$;

-- An order's value as approvals measure it: the items' sum cut to cents.
-- The approval list computes the same, and the approval routines call this.
create function kavra_mat.valor_previsto_ordem_compra(p_ano numeric, p_numero numeric) returns numeric
  language sql stable set search_path = pg_catalog as
$$
  select coalesce(trunc(sum(i.valor_total), 2), 0)
    from kavra_mat.item_compra i
   where i.ano_ordem_compra = p_ano and i.numero_ordem_compra = p_numero
$$;

-- The session user's limit in the order's company; null when he has no tier
-- there, which keeps the order out of his list. Number before year, as the
-- ERP has it.
create function kavra_mat.valor_limite_ordem_compra(p_numero numeric, p_ano numeric, p_empresa numeric) returns numeric
  language sql stable set search_path = pg_catalog as
$$
  select a.valor_limite from kavra_mat.alcada_aprovacao a
   where a.codigo_empresa = p_empresa and a.username = session_user
$$;

-- The session user's minimum in the company, 0 without a tier.
create function pkg_alcada.valor_minimo(p_empresa numeric) returns numeric
  language sql stable set search_path = pg_catalog as
$$
  select coalesce((select a.valor_minimo from kavra_mat.alcada_aprovacao a
                    where a.codigo_empresa = p_empresa and a.username = session_user), 0)
$$;

-- The unit the supplier sells the material in, else the material's own.
create function kavra_mat.f_unidade_conversao_compra(p_material numeric, p_fornecedor numeric,
                                                     p_ano_processo numeric, p_numero_processo numeric) returns text
  language sql stable set search_path = pg_catalog as
$$
  select coalesce((select mf.codigo_unidade_medida from kavra_mat.material_fornecedor mf
                    where mf.codigo_material = p_material and mf.codigo_fornecedor = p_fornecedor),
                  (select m.codigo_unidade_medida from kavra_mat.material m where m.codigo_material = p_material))
$$;

-- Stock of a material in the company on a date: over the company's
-- warehouses, the latest balance of each on or before the date.
create function kavra_mat.estoque_atual(p_material numeric, p_data timestamp, p_empresa numeric) returns numeric
  language sql stable set search_path = pg_catalog as
$$
  select coalesce(sum(s.quantidade_saldo), 0)
    from kavra_mat.almoxarifado a
    cross join lateral (select se.quantidade_saldo from kavra_mat.saldo_estoque se
                         where se.codigo_material = p_material
                           and se.codigo_almoxarifado = a.codigo_almoxarifado
                           and se.data_saldo <= p_data
                         order by se.data_saldo desc
                         limit 1) s
   where a.codigo_empresa = p_empresa
$$;

-- The people who asked for the purchases of a process, by name.
create function kavra_mat.f_solicitantes_compras(p_ano_processo numeric, p_numero_processo numeric) returns text
  language sql stable set search_path = pg_catalog as
$$
  select string_agg(distinct f.nome, ', ' order by f.nome)
    from kavra_mat.solicitacao_compra s
    join kavra_rh.funcionario f on f.codigo_funcionario = s.codigo_funcionario
   where s.ano_processo = p_ano_processo and s.numero_processo = p_numero_processo
$$;
