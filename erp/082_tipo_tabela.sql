-- Types of the sales module's price tables and the approval tiers a type may
-- name.

create table kavra_ger.tipo_alcada (
  id_tipo_alcada  numeric(6) primary key,
  descricao       varchar(60) not null
);

insert into kavra_ger.tipo_alcada (id_tipo_alcada, descricao) values
  (1, 'ALÇADA COMERCIAL'),
  (2, 'ALÇADA DA DIRETORIA');

create sequence kavra_ven.sq_tipo_tabela start with 100;

create table kavra_ven.tipo_tabela (
  id_tipo_tabela          numeric(6) primary key,
  descricao               varchar(60) not null,
  necessita_aprovacao     numeric(1) default 0 not null
                          constraint tipo_tabela_aprovacao_ck check (necessita_aprovacao in (0, 1)),
  necessita_permissao     numeric(1) default 0 not null
                          constraint tipo_tabela_permissao_ck check (necessita_permissao in (0, 1)),
  id_tipo_alcada          numeric(6)
                          constraint tipo_tabela_alcada_fk references kavra_ger.tipo_alcada,
  permitir_alterar_preco  numeric(1) default 1 not null
                          constraint tipo_tabela_alterar_preco_ck check (permitir_alterar_preco in (0, 1)),
  tabela_custo            numeric(1) default 0 not null
                          constraint tipo_tabela_custo_ck check (tabela_custo in (0, 1)),
  tabela_venda            numeric(1) default 1 not null
                          constraint tipo_tabela_venda_ck check (tabela_venda in (0, 1)),
  campanha_venda          numeric(1) default 0 not null
                          constraint tipo_tabela_campanha_ck check (campanha_venda in (0, 1))
);

insert into kavra_ven.tipo_tabela (id_tipo_tabela, descricao, necessita_aprovacao, necessita_permissao,
                                   id_tipo_alcada, permitir_alterar_preco, tabela_custo, tabela_venda, campanha_venda) values
  (1, 'TABELA PADRÃO',      0, 0, null, 1, 0, 1, 0),
  (2, 'TABELA PROMOCIONAL', 1, 1, 1,    0, 0, 1, 1),
  (3, 'TABELA DE CUSTO',    0, 0, null, 1, 1, 0, 0);
