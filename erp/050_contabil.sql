-- The chart of accounts, per company. Accounts form a tree through
-- codigo_conta_superior: an account with children is synthetic, a last-level
-- account is analytic (the only kind documents may post to).
create schema if not exists pkg_conta_contabil;

create sequence kavra_fis.sq_conta_contabil start with 1000;

create table kavra_fis.conta_contabil (
  codigo_conta_contabil  numeric(10) primary key,
  codigo_empresa         numeric(6) not null references kavra_fis.empresa,
  conta                  numeric(10) not null,          -- the number users type
  classificacao          varchar(30) not null,          -- structured code, for ordering
  descricao              varchar(100) not null,
  tipo_classificacao     varchar(1) not null
                         constraint conta_contabil_tipo_ck check (tipo_classificacao in ('D', 'R', 'C', 'A', 'P')),
  ativa                  numeric(1) default 1 not null
                         constraint conta_contabil_ativa_ck check (ativa in (0, 1)),
  codigo_conta_superior  numeric(10) references kavra_fis.conta_contabil,
  constraint conta_contabil_conta_uk unique (codigo_empresa, conta),
  constraint conta_contabil_classificacao_uk unique (codigo_empresa, classificacao)
);
create index conta_contabil_superior on kavra_fis.conta_contabil (codigo_conta_superior);

-- 1 when the account has child accounts (synthetic), 0 otherwise (analytic,
-- and also for an unknown key).
create function pkg_conta_contabil.possui_filhos(p_codigo_conta_contabil numeric) returns numeric
  language sql stable as
$$ select case when exists (select 1 from kavra_fis.conta_contabil
                             where codigo_conta_superior = p_codigo_conta_contabil)
               then 1 else 0 end::numeric $$;

-- Demo charts. An account number is unique within a company only: company 2
-- also has a 2112 (erp/195_demo_fornecedor.sql), so a look-up by number must
-- name the company.
insert into kavra_fis.conta_contabil
  (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao, tipo_classificacao, ativa, codigo_conta_superior)
values
  (1,  1, 1,    '1',          'ATIVO',                                'A', 1, null),
  (2,  1, 11,   '1.1',        'ATIVO CIRCULANTE',                     'A', 1, 1),
  (3,  1, 112,  '1.1.2',      'CLIENTES',                             'A', 1, 2),
  (4,  1, 1121, '1.1.2.001',  'CLIENTES NACIONAIS',                   'A', 1, 3),
  (5,  1, 1122, '1.1.2.002',  'CLIENTES COOPERADOS',                  'A', 1, 3),
  (6,  1, 1123, '1.1.2.003',  'CLIENTES EXTERIOR (DESATIVADA)',       'A', 0, 3),
  (7,  1, 2,    '2',          'PASSIVO',                              'P', 1, null),
  (8,  1, 21,   '2.1',        'PASSIVO CIRCULANTE',                   'P', 1, 7),
  (9,  1, 211,  '2.1.1',      'FORNECEDORES',                         'P', 1, 8),
  (10, 1, 2111, '2.1.1.001',  'FORNECEDORES NACIONAIS',               'P', 1, 9),
  (11, 1, 2112, '2.1.1.002',  'FORNECEDORES DE INSUMOS',              'P', 1, 9),
  (12, 1, 2113, '2.1.1.003',  'FORNECEDORES EXTERIOR (DESATIVADA)',   'P', 0, 9),
  (13, 1, 3,    '3',          'DESPESAS',                             'D', 1, null),
  (14, 1, 31,   '3.1',        'DESPESAS OPERACIONAIS',                'D', 1, 13),
  (15, 1, 3101, '3.1.001',    'FRETES E CARRETOS',                    'D', 1, 14),
  (16, 1, 3102, '3.1.002',    'SALARIOS E ORDENADOS',                 'D', 1, 14),
  (17, 1, 4,    '4',          'RECEITAS',                             'R', 1, null),
  (18, 1, 4101, '4.1.001',    'VENDA DE PRODUTOS',                    'R', 1, 17),
  (20, 2, 501,  '1',          'ATIVO',                                'A', 1, null),
  (21, 2, 5112, '1.1.2',      'CLIENTES',                             'A', 1, 20),
  (22, 2, 5113, '1.1.2.001',  'CLIENTES - INSUMOS',                   'A', 1, 21),
  (23, 2, 502,  '2',          'PASSIVO',                              'P', 1, null),
  (24, 2, 5211, '2.1.1',      'FORNECEDORES',                         'P', 1, 23),
  (25, 2, 5212, '2.1.1.001',  'FORNECEDORES - INSUMOS',               'P', 1, 24);
