-- Receipts of purchased materials, the sellers who took part in a purchase
-- process, the taxes a material carries, and the view the history report
-- reads the purchase requests through.

alter table kavra_mat.material
  add column if not exists icms_entrada numeric(7,4),
  add column if not exists ipi_entrada  numeric(7,4),
  add column if not exists icms_saida   numeric(7,4),
  add column if not exists ipi_saida    numeric(7,4);

-- A supplier's invoice as received, and its lines.
create table kavra_mat.nota_entrada (
  sequencial_nota_entrada  numeric(12) primary key,
  codigo_fornecedor        numeric(10) not null references kavra_mat.fornecedor,
  codigo_empresa           numeric(6) not null references kavra_fis.empresa,
  numero_nota              numeric(10) not null,
  data_entrada             date not null
);

create table kavra_mat.item_entrada (
  sequencial_nota_entrada  numeric(12) not null references kavra_mat.nota_entrada,
  codigo_material          numeric(10) not null references kavra_mat.material,
  quantidade               numeric(15,4) not null,
  valor_unitario           numeric(15,4) not null,
  primary key (sequencial_nota_entrada, codigo_material)
);
create index item_entrada_material on kavra_mat.item_entrada (codigo_material);

-- Which orders an invoice delivered. An order without a row here is still
-- to be delivered.
create table kavra_mat.ordem_compra_entregue (
  sequencial_nota_entrada  numeric(12) not null references kavra_mat.nota_entrada,
  ano_ordem_compra         numeric(4) not null,
  numero_ordem_compra      numeric(8) not null,
  primary key (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra),
  foreign key (ano_ordem_compra, numero_ordem_compra) references kavra_mat.ordem_compra
);
create index ordem_compra_entregue_ordem on kavra_mat.ordem_compra_entregue (ano_ordem_compra, numero_ordem_compra);

-- The supplier's seller who quoted in a purchase process.
create table kavra_mat.participante_compra (
  ano_processo       numeric(4) not null,
  numero_processo    numeric(8) not null,
  codigo_fornecedor  numeric(10) not null references kavra_mat.fornecedor,
  vendedor           varchar(60),
  primary key (ano_processo, numero_processo, codigo_fornecedor)
);

-- One row per purchase request with what the history report prints of it.
-- sequencial_solicitacao is the year's digits followed by the number's
-- (2024 and 57 give 202457).
create view kavra_mat.v_historico_consumo_compra as
  select s.ano_solicitacao, s.numero_solicitacao,
         cast(s.ano_solicitacao::text || s.numero_solicitacao::text as numeric) as sequencial_solicitacao,
         s.codigo_empresa, s.data, f.nome as solicitante, s.codigo_material, m.nome as material,
         g.nome as grupo, fa.nome as familia, s.previsao_entrega, s.quantidade,
         coalesce(s.codigo_unidade_medida, m.codigo_unidade_medida) as codigo_unidade_medida,
         m.icms_entrada, m.ipi_entrada, m.icms_saida, m.ipi_saida, s.observacao
    from kavra_mat.solicitacao_compra s
    join kavra_mat.material m on m.codigo_material = s.codigo_material
    join kavra_mat.grupo g on g.codigo_familia = m.codigo_familia and g.codigo_grupo = m.codigo_grupo
    join kavra_mat.familia fa on fa.codigo_familia = m.codigo_familia
    left join kavra_rh.funcionario f on f.codigo_funcionario = s.codigo_funcionario;
