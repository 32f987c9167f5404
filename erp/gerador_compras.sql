-- A large purchasing set for the benchmarks. Not loaded with the other
-- scripts (its name has no number): a benchmark loads it into its own copy of
-- the database and calls
--   select kavra_mat.gera_compras_bench(5000);          -- orders of year 2030
--   select kavra_mat.gera_compras_bench(500, 2031);     -- another set beside it
--
-- Every order is pending and within APROVADOR's tiers, so his list shows it:
-- four in five in company 1, the rest in company 2 (1.100,00 to 18.000,00 each);
-- half come from a purchase process, with one or two requests per item; one
-- in five company-1 orders already carries ADMIN's signature. The materials,
-- suppliers, requesters and stock the orders need are made on the first call.
-- The same arguments always give the same set.

create function kavra_mat.gera_compras_bench(p_ordens integer, p_ano numeric default 2030) returns integer
  language plpgsql set search_path = pg_catalog, pg_temp as
$$
begin
  perform setseed(0.18);

  insert into kavra_mat.material (codigo_material, nome, codigo_unidade_medida, codigo_familia, codigo_grupo, estoque_minimo, lead_time)
  select 100000 + g, 'MATERIAL DE TESTE ' || g, (array['KG', 'L', 'PC', 'SC'])[1 + g % 4],
         grp.codigo_familia, grp.codigo_grupo, (g % 50) * 10, 1 + g % 30
    from generate_series(1, 500) g
    cross join lateral (select codigo_familia, codigo_grupo from kavra_mat.grupo
                         order by codigo_familia, codigo_grupo
                        offset g % (select count(*) from kavra_mat.grupo) limit 1) grp
  on conflict do nothing;

  insert into kavra_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, cidade, uf)
  select 10000 + g, 'FORNECEDOR DE TESTE ' || g || ' LTDA', 'FORNECEDOR ' || g, 'CASCAVEL', 'PR'
    from generate_series(1, 200) g
  on conflict do nothing;

  -- Requesters are employees, and employees are registry entities.
  insert into kavra_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, ativa)
  select 900000 + g, 900000 + g, 'SOLICITANTE DE TESTE ' || g, 'F', lpad(g::text, 11, '0'), 1
    from generate_series(1, 50) g
  on conflict do nothing;
  insert into kavra_rh.funcionario (codigo_funcionario, id_entidade, codigo_empresa, nome, tipo, situacao)
  select 10000 + g, 900000 + g, 1, 'SOLICITANTE DE TESTE ' || g, 'PR', 'A'
    from generate_series(1, 50) g
  on conflict do nothing;

  -- Twelve month-end balances of 2025 per material in three warehouses.
  insert into kavra_mat.saldo_estoque (codigo_material, codigo_almoxarifado, data_saldo, quantidade_entrada, quantidade_saida, quantidade_saldo)
  select 100000 + g, a.codigo_almoxarifado, (date '2025-02-01' + (m || ' months')::interval - interval '1 day')::date,
         1000, 100 + (g * m) % 700, 1000 + (g * 37 + m * 101) % 5000
    from generate_series(1, 500) g
    cross join generate_series(0, 11) m
    cross join (values (1), (2), (3)) a(codigo_almoxarifado)
  on conflict do nothing;

  insert into kavra_mat.ordem_compra
    (ano_ordem_compra, numero_ordem_compra, codigo_empresa, codigo_fornecedor, ano_processo, numero_processo,
     data_emissao, frete, ipi, codigo_indice, enviada, workflow)
  select p_ano, g, case when g % 5 = 0 then 2 else 1 end, 10001 + g % 200,
         case when g % 2 = 0 then p_ano end, case when g % 2 = 0 then g end,
         date '2025-01-01' + g % 180, (g % 4) * 25, 0, 1, 0, 1
    from generate_series(1, p_ordens) g;

  -- One to five items of 1.100,00 to 3.500,00; every seventh with 2 % off.
  insert into kavra_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material, quantidade, valor_unitario, valor_total)
  select p_ano, x.g, 100001 + ((x.g * 7 + x.i * 131) % 500), q.quantidade, x.preco,
         round(q.quantidade * x.preco * case when (x.g + x.i) % 7 = 0 then 0.98 else 1 end, 4)
    from (select g, i, round((2 + random() * 28)::numeric, 4) as preco, random() as sorte
            from generate_series(1, p_ordens) g
            cross join lateral generate_series(1, 1 + (g / 5) % 5) i) x
    cross join lateral (select ceil((1150 + x.sorte * 2350)::numeric / x.preco) as quantidade) q;

  insert into kavra_mat.aprovacao_ordem_compra (ano_ordem_compra, numero_ordem_compra, prioridade, situacao, usuario, data)
  select p_ano, g, 3, 'S', 'ADMIN', timestamp '2025-07-01 10:00:00'
    from generate_series(1, p_ordens) g
   where g % 5 = 1;

  insert into kavra_mat.solicitacao_compra
    (ano_solicitacao, numero_solicitacao, codigo_empresa, codigo_material, data, quantidade, codigo_unidade_medida,
     codigo_funcionario, autorizante, codigo_objeto_custo, codigo_objeto_custo_orcamento, codigo_empenho,
     observacao, ano_processo, numero_processo)
  select p_ano, row_number() over (order by i.id_item_compra, r),
         o.codigo_empresa, i.codigo_material, o.data_emissao - 10, round(i.quantidade / 2), 'KG',
         10001 + (i.id_item_compra::integer + r) % 50, 'AUTORIZANTE ' || r, 10, 10, 2,
         'SOLICITAÇÃO DE TESTE', o.ano_processo, o.numero_processo
    from kavra_mat.item_compra i
    join kavra_mat.ordem_compra o using (ano_ordem_compra, numero_ordem_compra)
    cross join lateral generate_series(1, 1 + i.id_item_compra::integer % 2) r
   where o.ano_ordem_compra = p_ano and o.ano_processo is not null;

  analyze kavra_mat.material;
  analyze kavra_mat.fornecedor;
  analyze kavra_rh.funcionario;
  analyze kavra_mat.ordem_compra;
  analyze kavra_mat.item_compra;
  analyze kavra_mat.solicitacao_compra;
  analyze kavra_mat.aprovacao_ordem_compra;
  analyze kavra_mat.saldo_estoque;
  return p_ordens;
end
$$;
-- Makes data: for the administrator only.
revoke all on function kavra_mat.gera_compras_bench(integer, numeric) from public;
