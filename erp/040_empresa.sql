-- Companies, the installation's configuration and the users' saved preferences.

create table kavra_fis.empresa (
  codigo_empresa  numeric(6) primary key,
  razao_social    varchar(100) not null,
  nome_fantasia   varchar(60),
  cnpj            varchar(18),
  uf              varchar(2),
  ramo_atividade  varchar(60),
  logotipo        bytea
);

create table kavra.config_kavra (
  aprovacao_limite_credito        numeric(1) default 0,
  codigo_re_funcionario           varchar(1) default 'E',
  validar_cnpj_cpf                numeric(1) default 1,
  utiliza_telemarketing           numeric(1) default 0,
  utiliza_folha_pagamento         numeric(1) default 0,
  mascara_cpf                     varchar(30),
  mascara_cnpj                    varchar(30),
  validar_inscricao_estadual      numeric(1) default 1,
  utiliza_controle_cnpj_temp      numeric(1) default 0,
  lotes_abate_manual_reservados   numeric(1) default 0,
  codigo_pais_empresa             numeric(4) default 55,
  codigo_funcao_motorista         numeric(6),
  plano_contas_unificado          numeric(1) default 0,
  validar_endereco_cliente        numeric(1) default 0,
  utiliza_comissao_variavel       numeric(1) default 0,
  total_itens_nota                numeric(4) default 0,
  calculo_faturamento             varchar(20),
  controla_dependente             varchar(1) default '0',
  cliente_fornecedor              varchar(1) default '0',
  atualiza_consumidor_final       numeric(1) default 0,
  -- read by the entity detail's configuration query
  nomenclatura_registro_exterior  varchar(30),
  valida_ruc_registro_exterior    numeric(1) default 0,
  exterior_nomenclatura_fisica    varchar(30),
  exterior_mascara_pessoa_fisica  varchar(30),
  exterior_mascara_pessoa_jurid   varchar(30),
  utiliza_webservice_cep          numeric(1) default 0,
  obrigatoriedade_telefone        numeric(1) default 0,
  entidade_inicio_valida_email    date,
  analise_credito_terceiros       numeric(1) default 0
);

create sequence kavra.sq_preferencia_usuario;

create table kavra.preferencia_usuario (
  id_preferencia_usuario numeric(12) primary key,
  username               varchar(128) not null,
  form                   varchar(100) not null,
  preferencia            bytea,
  constraint preferencia_usuario_uk unique (username, form)
);

-- Demo companies.
insert into kavra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, uf, ramo_atividade, logotipo) values
  (1, 'Cooperativa Agroindustrial Vale Verde', 'Vale Verde', '11.222.333/0001-81', 'PR', 'COOPERATIVA', decode('iVBORw0KGgoAAAANSUhEUgAAAEAAAAAgCAIAAAAt/+nTAAAAVklEQVR42u3YoQ0AIAwEQOZhNEZhUiSCAXAEg6uAcEnlN+mppk19tKcrAQAEAnItq04Ne+aGPABAJODmQU8ZAAAAAIA4gE0MAAAA4B6wiQEAfOYAvgJMwn74QIkE60gAAAAASUVORK5CYII=', 'base64')),
  (2, 'Vale Verde Comércio de Insumos Ltda', 'Vale Verde Insumos', '45.723.174/0001-10', 'PR', 'COMERCIO', null),
  (3, 'Vale Verde Pecuária S.A.', 'Vale Verde Pecuária', '60.701.190/0001-04', 'MS', 'PECUARIA', null);

insert into kavra.config_kavra (
  aprovacao_limite_credito, codigo_re_funcionario, validar_cnpj_cpf, utiliza_telemarketing,
  utiliza_folha_pagamento, mascara_cpf, mascara_cnpj, validar_inscricao_estadual,
  utiliza_controle_cnpj_temp, lotes_abate_manual_reservados, codigo_pais_empresa,
  codigo_funcao_motorista, plano_contas_unificado, validar_endereco_cliente,
  utiliza_comissao_variavel, total_itens_nota, calculo_faturamento, controla_dependente,
  cliente_fornecedor, atualiza_consumidor_final, nomenclatura_registro_exterior,
  valida_ruc_registro_exterior, exterior_nomenclatura_fisica, exterior_mascara_pessoa_fisica,
  exterior_mascara_pessoa_jurid, utiliza_webservice_cep, obrigatoriedade_telefone,
  entidade_inicio_valida_email, analise_credito_terceiros)
values (
  0, 'E', 1, 0,
  0, '000.000.000-00;0;_', '00.000.000/0000-00;0;_', 1,
  0, 0, 55,
  12, 0, 0,
  0, 0, 'METODO_A', '1',
  '1', 0, 'RUC',
  0, 'Documento', '',
  '', 0, 0,
  date '2020-01-01', 0);
