-- Demo rows of the supplier role: its look-ups (each with an active and an
-- unusable row where the screen tells them apart), the accounting parameters,
-- and the suppliers of the registry filled in:
--   1001 BOA SAFRA   raw material by deposit, SIF, received by file; no
--                    account of its own but one per company; families, groups
--                    and materials, an account per entry category, blocked and
--                    unblocked, occurrences, a warehouse, two bank accounts
--   1002 PRIMAVERA   material by Pix (CPF/CNPJ key), the default supplier
--                    account; no list rows, so its role can still be removed
--   1003 CAMPO FORTE (inactive entity) by boleto, received by label, an
--                    analytic account made for it, purchases blocked

insert into kavra_fin.banco (codigo_banco, nome) values
  (1,   'BANCO DO BRASIL S.A.'),
  (104, 'CAIXA ECONÔMICA FEDERAL'),
  (237, 'BANCO BRADESCO S.A.'),
  (341, 'ITAÚ UNIBANCO S.A.'),
  (748, 'BANCO COOPERATIVO SICREDI S.A.')
on conflict do nothing;

-- Ids differ from codes, so that a code read as an id shows.
insert into kavra_fis.historico (id_historico, codigo_historico, descricao) values
  (1, 101, 'VALOR REF. COMPRA DE MERCADORIAS'),
  (2, 102, 'VALOR REF. PRESTAÇÃO DE SERVIÇOS'),
  (3, 103, 'VALOR REF. AQUISIÇÃO DE INSUMOS')
on conflict do nothing;

insert into kavra_mat.layout_ordem_compra (id_layout_ordem_compra, descricao) values
  (1, 'PADRÃO'),
  (2, 'RESUMIDO'),
  (3, 'COM CAMPO PARA ASSINATURAS')
on conflict do nothing;

insert into kavra_mat.tipo_fornecedor (id_tipo_fornecedor, codigo_tipo_fornecedor, descricao) values
  (11, 1, 'INSUMOS AGRÍCOLAS'),
  (12, 2, 'PEÇAS E SERVIÇOS'),
  (13, 3, 'COMBUSTÍVEIS'),
  (14, 4, 'SEMENTES')
on conflict do nothing;

insert into kavra_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, recepcao, ativo) values
  (1, 'RECEPÇÃO XML DO FORNECEDOR', 1, 1),
  (2, 'RECEPÇÃO TXT ANTIGO (DESATIVADO)', 1, 0),
  (3, 'EXPEDIÇÃO PADRÃO', 0, 1)
on conflict do nothing;

insert into kavra_ven.layout_etiqueta_terceiros (id_layout_etiqueta_terceiros, descricao, leituras, ativo) values
  (1, 'ETIQUETA FORNECEDOR GS1-128', 2, 1),
  (2, 'ETIQUETA FORNECEDOR ANTIGA (DESATIVADA)', 1, 0)
on conflict do nothing;

insert into kavra_mat.categoria_nota_entrada (sequencial_categoria_entrada, descricao, ativa) values
  (1, 'COMPRA PARA INDUSTRIALIZAÇÃO', 1),
  (2, 'COMPRA PARA COMERCIALIZAÇÃO', 1),
  (3, 'USO E CONSUMO', 1),
  (4, 'ATIVO IMOBILIZADO (DESATIVADA)', 0)
on conflict do nothing;

-- A retired group: the add-all passes it over.
insert into kavra_mat.grupo (codigo_familia, codigo_grupo, nome, ativo) values
  (1, 3, 'POTÁSSICOS (DESATIVADO)', 0);

-- Company 2 has an account numbered 2112 too: a look-up by number alone finds
-- company 1's FORNECEDORES DE INSUMOS (11) and this one (26). Account 27 was
-- made for supplier 1003.
insert into kavra_fis.conta_contabil
  (codigo_conta_contabil, codigo_empresa, conta, classificacao, descricao, tipo_classificacao, ativa, codigo_conta_superior)
values
  (26, 2, 2112, '2.1.1.002', 'FORNECEDORES - SERVIÇOS', 'P', 1, 24),
  (27, 1, 2114, '2.1.1.004', 'ADUBOS CAMPO FORTE LTDA', 'P', 1, 9);

-- The supplier accounts the companies allow, the synthetic groups among them
-- (so that "not of the last level" can be met) and the inactive 2113.
insert into kavra_fis.conta_contabil_fornecedor (codigo_conta_contabil, codigo_fornecedor) values
  (9, null), (10, null), (11, null), (12, null),
  (24, null), (25, null), (26, null),
  (27, 1003);

update kavra.config_kavra set conta_contabil_default_fornec = 10;

-- Company 4 (agribusiness) is a branch of company 1 and uses its chart;
-- company 1 makes an analytic account per supplier under a liabilities
-- account; company 2 uses analytic accounts but makes none.
insert into kavra_fis.filial (codigo_empresa, codigo_empresa_filial) values (1, 4);

insert into kavra_fis.parametros (codigo_empresa, criar_conta_analit_fornecedor, utiliza_contas_analiticas, tipo_classificacao_fornec) values
  (1, 1, 1, 'P'),
  (2, 0, 1, 'P');

-- The suppliers' own data.
update kavra_mat.fornecedor f
   set id_tipo_fornecedor = v.tipo_id, tipo_fornecedor = v.tipo, situacao = 'A', tipo_conta = 1,
       preco_justo = v.indice, qualidade = v.indice, pontualidade = v.indice, atendimento = v.indice,
       indice_desempenho = v.indice * 4, balanco_atual = 'B', balanco_ultimo = 'O', balanco_penultimo = 'B',
       forma_envio_cotacao = v.envio, forma_lancamento = v.lancamento, codigo_banco = v.banco,
       codigo_agencia = v.agencia, digito_agencia = v.digito_agencia, conta_corrente_fornecedor = v.conta,
       digito_conta_corrente = v.digito_conta, tipo_chave = v.tipo_chave, chave_pix = v.chave_pix,
       sif = v.sif, orgao_sanitario = v.orgao, forma_recepcao_prod_mat = v.recepcao,
       id_layout_arquivo_exp_rec = v.arquivo, id_layout_etiqueta_terceiros = v.etiqueta,
       codigo_conta_contabil = v.conta_contabil, id_historico = v.historico, id_layout_ordem_compra = 1,
       cgc_matriz = v.matriz, forma_calculo_difal = 'U', natureza_estabelecimento = v.natureza,
       sujeito_retencao_iva = 0, sujeito_prazo_fixo_vecto = 0, previdencia_sobre_receita_bru = 0,
       liminar_excluir_icms_base_pis = 0
  from (values
    (1001, 11, 'P', 8.50, 'M', 'D', 1::numeric,   '1234', '5', '56789', 'X', null, null, '1523', 'SIF', '0', 1, null,
     null::numeric, 1, null, 2),
    (1002, 14, 'M', 7.00, 'W', 'P', null,         null,   null, null,  null, '03', '28461937000183', null, null, null, null, null,
     10, null, '28461937000183', 0),
    (1003, 11, 'M', 5.25, 'F', 'B', 748,          '0815', null, '302010', '7', null, null, null, null, '1', null, 1,
     27, 3, null, 1)
  ) v (codigo, tipo_id, tipo, indice, envio, lancamento, banco, agencia, digito_agencia, conta, digito_conta,
       tipo_chave, chave_pix, sif, orgao, recepcao, arquivo, etiqueta, conta_contabil, historico, matriz, natureza)
 where f.codigo_fornecedor = v.codigo;

-- 1001's account per company (its own account is empty).
insert into kavra_fis.parametro_fornecedor (id_parametro_fornecedor, codigo_fornecedor, codigo_empresa, codigo_conta_contabil) values
  (1, 1001, 1, 11),
  (2, 1001, 2, 25);

insert into kavra_mat.grupo_fornecedor (codigo_fornecedor, codigo_familia, codigo_grupo) values
  (1001, 1, 1), (1001, 1, 2), (1001, 2, 1),
  (1003, 1, 1);

insert into kavra_mat.material_fornecedor
  (sequencial_material_fornecedor, codigo_fornecedor, codigo_material, codigo_unidade_medida, codigo_material_fornecedor, descricao)
values
  (nextval('kavra_mat.sq_material_fornecedor'), 1001, 1001, 'SC', 'BS-UR45', 'UREIA 45% SACO 50 KG'),
  (nextval('kavra_mat.sq_material_fornecedor'), 1001, 1002, 'TON', 'BS-SS18', 'SUPERFOSFATO SIMPLES GRANEL'),
  (nextval('kavra_mat.sq_material_fornecedor'), 1003, 1001, 'KG', '1001', null);

insert into kavra_mat.conta_categoria
  (sequencial_conta_categoria, sequencial_categoria_entrada, codigo_fornecedor, codigo_conta_contabil, id_historico, codigo_empresa)
values
  (1, 1, 1001, 11, 1, 1),
  (2, 3, 1001, 26, null, 2);

insert into kavra_mat.historico_bloqueio_fornecedor (sequencial_historico_bloqueio, data, motivo, tipo, codigo_fornecedor, usuario) values
  (1, timestamp '2024-03-04 09:15:00', 'ENTREGA FORA DO PRAZO', 'B', 1001, 'ADMIN'),
  (2, timestamp '2024-03-20 14:40:00', 'PRAZOS NORMALIZADOS', 'D', 1001, 'ADMIN'),
  (3, timestamp '2024-11-05 10:30:00', 'CADASTRO INATIVO', 'B', 1003, 'ADMIN');

insert into kavra_mat.ocorrencia_fornecedor
  (id_ocorrencia_fornecedor, codigo_fornecedor, usuario, data_criacao, usuario_leitura, data_leitura, historico)
values
  (1, 1001, 'CADASTRO', timestamp '2025-02-10 00:00:00', 'ADMIN', timestamp '2025-02-11 08:20:00',
   'Lote de ureia entregue com sacos rasgados.'),
  (2, 1001, 'CADASTRO', timestamp '2025-06-02 00:00:00', null, null,
   'Nota fiscal emitida com CFOP incorreto; fornecedor avisado.');

insert into kavra_mat.armazem
  (id_armazem, codigo_fornecedor, nome, endereco, bairro, cep, cidade, estado, fone, observacao, capacidade_armazenamento, unidade_medida)
values
  (1, 1001, 'ARMAZÉM BOA SAFRA MARINGÁ', 'AVENIDA BRASIL', 'ZONA 01', '87020-025', 'MARINGA', 'PR', '4430251510',
   'Recebe a granel e ensacado.', 12500.5, 'TON');

-- 1001 pays into its own account; an older account is inactive.
insert into kavra_fin.conta_corrente_entidade
  (id_conta_corrente_entidade, codigo_banco, id_entidade, conta, agencia, nome, ativa, digito_conta, digito_agencia,
   tipo_conta, cnpj_cpf_favorecido, tipo_pessoa_favorecido, id_entidade_favorecido, beneficiario_terceiro)
values
  (1, 1,   1001, '56789', '1234', 'AGROPECUARIA BOA SAFRA LTDA', 1, 'X', '5', 1, '31058247000192', 'J', null, 0),
  (2, 237, 1001, '11223', '0450', 'AGROPECUARIA BOA SAFRA LTDA', 0, '4', null, 2, '31058247000192', 'J', null, 0);
