-- Purchase orders, their items, the purchase requests behind them and the
-- approval steps.

-- An order from a purchase process has both ano_processo and numero_processo;
-- a direct order has neither. workflow 1 means the order is in approval;
-- aprovado is null until it is decided ('S' approved, 'N' rejected).
-- valor_total is kept by the database (items + freight + IPI + additions -
-- discounts).
create table kavra_mat.ordem_compra (
  ano_ordem_compra     numeric(4) not null,
  numero_ordem_compra  numeric(8) not null,
  codigo_empresa       numeric(6) not null references kavra_fis.empresa,
  codigo_fornecedor    numeric(10) not null,
  ano_processo         numeric(4),
  numero_processo      numeric(8),
  data_emissao         date not null,
  previsao_entrega     date,
  valor_total          numeric(15,2) default 0 not null,
  frete                numeric(15,2) default 0 not null,
  ipi                  numeric(15,2) default 0 not null,
  valor_acrescimos     numeric(15,2),
  valor_descontos      numeric(15,2),
  codigo_indice        numeric(6) references kavra_fin.indice,
  enviada              numeric(1)
                       constraint ordem_compra_enviada_ck check (enviada in (0, 1)),
  workflow             numeric(1) default 1 not null
                       constraint ordem_compra_workflow_ck check (workflow in (0, 1)),
  aprovado             varchar(1)
                       constraint ordem_compra_aprovado_ck check (aprovado in ('S', 'N')),
  nomes                varchar(400),
  justificativa_baixa  varchar(400),
  primary key (ano_ordem_compra, numero_ordem_compra)
);
-- The approval list: pending orders of a company.
create index ordem_compra_pendente on kavra_mat.ordem_compra (codigo_empresa)
  where aprovado is null and workflow = 1;

-- No column here may share a name with the approval list's computed item
-- columns (NOME_USUARIO, TOTAL_DESCONTO, NOME_MATERIAL, UNIDADE_MEDIDA, APROVA,
-- ESTOQUE_ATUAL, CONTADOR): the screen reads ITEM_COMPRA.* beside them.
create sequence kavra_mat.sq_item_compra;
create table kavra_mat.item_compra (
  id_item_compra       numeric(12) primary key default nextval('kavra_mat.sq_item_compra'),
  ano_ordem_compra     numeric(4) not null,
  numero_ordem_compra  numeric(8) not null,
  codigo_material      numeric(10) not null references kavra_mat.material,
  quantidade           numeric(15,4) not null
                       constraint item_compra_quantidade_ck check (quantidade > 0),
  valor_unitario       numeric(15,4) not null,
  valor_total          numeric(17,4) not null,   -- below quantity x unit price when discounted
  aprovado             numeric(1)
                       constraint item_compra_aprovado_ck check (aprovado in (0, 1)),
  usuario              varchar(128),             -- who decided the item
  foreign key (ano_ordem_compra, numero_ordem_compra) references kavra_mat.ordem_compra
);
create index item_compra_ordem on kavra_mat.item_compra (ano_ordem_compra, numero_ordem_compra, codigo_material);

create table kavra_mat.solicitacao_compra (
  ano_solicitacao                numeric(4) not null,
  numero_solicitacao             numeric(8) not null,
  codigo_empresa                 numeric(6) not null references kavra_fis.empresa,
  codigo_material                numeric(10) not null references kavra_mat.material,
  data                           date not null,
  quantidade                     numeric(15,4) not null,
  codigo_unidade_medida          varchar(6),
  codigo_funcionario             numeric(10) not null,   -- the requester
  autorizante                    varchar(60),
  codigo_objeto_custo            numeric(10),
  codigo_objeto_custo_orcamento  numeric(10),
  codigo_empenho                 numeric(10),
  observacao                     varchar(2000),
  uso_interno                    varchar(2000),
  ano_processo                   numeric(4),
  numero_processo                numeric(8),
  previsao_entrega               date,
  primary key (ano_solicitacao, numero_solicitacao)
);
create index solicitacao_compra_processo on kavra_mat.solicitacao_compra (ano_processo, numero_processo, codigo_material);
create index solicitacao_compra_material on kavra_mat.solicitacao_compra (codigo_material, data);

-- One row per signature or rejection. Priority 1 is the buyer's own step when
-- the order is issued; it counts for nothing in the approval.
create sequence kavra_mat.sq_aprovacao_ordem_compra;
create table kavra_mat.aprovacao_ordem_compra (
  sequencial_aprovacao_ordem  numeric(12) primary key default nextval('kavra_mat.sq_aprovacao_ordem_compra'),
  ano_ordem_compra            numeric(4) not null,
  numero_ordem_compra         numeric(8) not null,
  prioridade                  numeric(2) not null,
  situacao                    varchar(1)
                              constraint aprovacao_ordem_compra_situacao_ck check (situacao in ('S', 'N')),
  usuario                     varchar(128) not null,
  data                        timestamp(0) default kavra.sysdate() not null,
  foreign key (ano_ordem_compra, numero_ordem_compra) references kavra_mat.ordem_compra
);
create index aprovacao_ordem_compra_ordem
  on kavra_mat.aprovacao_ordem_compra (ano_ordem_compra, numero_ordem_compra, sequencial_aprovacao_ordem);
-- A user signs an order once, and an order is rejected once.
create unique index aprovacao_ordem_compra_assinatura
  on kavra_mat.aprovacao_ordem_compra (ano_ordem_compra, numero_ordem_compra, usuario)
  where situacao = 'S' and prioridade <> 1;
create unique index aprovacao_ordem_compra_recusa
  on kavra_mat.aprovacao_ordem_compra (ano_ordem_compra, numero_ordem_compra)
  where situacao = 'N';

-- What counts as a signature: a signed step other than the buyer's own.
create view kavra_mat.assinatura_ordem_compra as
  select * from kavra_mat.aprovacao_ordem_compra
   where situacao = 'S' and prioridade <> 1;
