<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pt_BR">
<context>
    <name>AbreAnexo</name>
    <message>
        <source>O nome do arquivo anexo não é válido: &quot;%1&quot;.</source>
        <translation>The attached file name is not valid: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>The file %1 could not be written: %2</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1.</source>
        <translation>The file %1 could not be opened.</translation>
    </message>
</context>
<context>
    <name>Comum</name>
    <message>
        <source>Categoria não cadastrada!</source>
        <translation>Category not registered!</translation>
    </message>
    <message>
        <source>Atenção! Esta categoria está desativada!</source>
        <translation>Attention! This category is deactivated!</translation>
    </message>
    <message>
        <source>A pasta temporária %1 pertence a outro usuário.</source>
        <translation>The temporary folder %1 belongs to another user.</translation>
    </message>
    <message>
        <source>Não foi possível gravar as preferências em %1: %2</source>
        <translation>Could not write the preferences to %1: %2</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>Sequence %1 does not exist!</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Erro desconhecido</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>FornecedorSubForm</name>
    <message>
        <source>Deseja gravar os dados?</source>
        <translation>Do you want to save the data?</translation>
    </message>
</context>
<context>
    <name>MessageService</name>
    <message>
        <source>Atenção</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>The server date/time is very different from the local computer&apos;s.</translation>
    </message>
</context>
<context>
    <name>ModuleSettings</name>
    <message>
        <source>%1, ou a chave %2 do grupo [%3] de %4</source>
        <translation>%1, or the key %2 in group [%3] of %4</translation>
    </message>
</context>
<context>
    <name>OrdenarPorTitulo</name>
    <message>
        <source>Erro no filtro!</source>
        <translation>Filter error!</translation>
    </message>
</context>
<context>
    <name>RelatorioInconsistencias</name>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Accounting Posting Inconsistencies</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Key</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Kavra - Sistemas Corporativos - RB</source>
        <translation>Kavra - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source>Não foi possível imprimir o relatório.</source>
        <translation>The report could not be printed.</translation>
    </message>
    <message>
        <source>Não há impressora instalada. Deseja salvar o relatório em um arquivo PDF?</source>
        <translation>No printer is installed. Do you want to save the report as a PDF file?</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
</context>
<context>
    <name>TDetail_Form</name>
    <message>
        <source>Detail_Form</source>
        <translation>Detail_Form</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Saves and inserts a new record</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>TF_Aprovar_Compra_Detalhe_Novo_Item</name>
    <message>
        <source>Detalhes do Item</source>
        <translation>Item Details</translation>
    </message>
    <message>
        <source>Mateiral</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Unitário</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>TF_Aprovar_Compra_Detalhes_Novo</name>
    <message>
        <source>Aprovação de Compra</source>
        <translation>Purchase Approval</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>OBSERVAÇÃO: </source>
        <translation>NOTE: </translation>
    </message>
    <message>
        <source>Usuário não permitido a usar este programa</source>
        <translation>User not allowed to use this program</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Issued</translation>
    </message>
    <message>
        <source>Processo Compra</source>
        <translation>Purchase Process</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Unitário</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Total Desconto</source>
        <translation>Total Discount</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>S.C.</source>
        <translation>P.R.</translation>
    </message>
    <message>
        <source>Solicitante</source>
        <translation>Requester</translation>
    </message>
    <message>
        <source>Autorizante</source>
        <translation>Authoriser</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Cost Object</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>&amp;Empresa</source>
        <translation>&amp;Company</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Total Amount</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>Aprovações</source>
        <translation>Approvals</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>SubTotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Discounts</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Surcharges</translation>
    </message>
    <message>
        <source>Nro. Ordem Compra</source>
        <translation>Purchase Order No.</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Legenda</source>
        <translation>&amp;Legend</translation>
    </message>
    <message>
        <source>Últimas &amp;Compras</source>
        <translation>Last P&amp;urchases</translation>
    </message>
    <message>
        <source>&amp;Formas Pagamento</source>
        <translation>Payment &amp;Terms</translation>
    </message>
    <message>
        <source> Ordens de Compra </source>
        <translation> Purchase Orders </translation>
    </message>
    <message>
        <source>&amp;Aprovar</source>
        <translation>&amp;Approve</translation>
    </message>
    <message>
        <source>Aprova compra</source>
        <translation>Approves the purchase</translation>
    </message>
    <message>
        <source>&amp;Não Aprovar</source>
        <translation>&amp;Reject</translation>
    </message>
    <message>
        <source>Não aprova compra</source>
        <translation>Rejects the purchase</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Exibir &amp;Cotação</source>
        <translation>Show &amp;Quotation</translation>
    </message>
    <message>
        <source>Exibe cotação</source>
        <translation>Shows the quotation</translation>
    </message>
    <message>
        <source>Não Aprovar</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>A&amp;provar</source>
        <translation>A&amp;pprove</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Request</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>TF_Aprovar_Compra_Detalhes_Pagamento</name>
    <message>
        <source>Formas Pagamento</source>
        <translation>Payment Terms</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Payment Method</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Percentage</translation>
    </message>
</context>
<context>
    <name>TF_Aprovar_Compra_Legenda</name>
    <message>
        <source>Aguardando Aprovação</source>
        <translation>Awaiting Approval</translation>
    </message>
    <message>
        <source>Em Aprovação</source>
        <translation>In Approval</translation>
    </message>
    <message>
        <source>Em Aprovação com Itens Não Aprovado</source>
        <translation>In Approval with Items Not Approved</translation>
    </message>
    <message>
        <source>Não Aprovado</source>
        <translation>Not Approved</translation>
    </message>
    <message>
        <source>Aprovado</source>
        <translation>Approved</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Purchase Order</translation>
    </message>
    <message>
        <source>Itens da Compra</source>
        <translation>Purchase Items</translation>
    </message>
</context>
<context>
    <name>TF_CEP</name>
    <message>
        <source>Pesquisa CEP</source>
        <translation>Postal code search</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Limitar ao máximo</source>
        <translation>Limit to at most</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>results</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Endereco</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Municipio</source>
        <translation>Municipality</translation>
    </message>
    <message>
        <source>Erro desconhecido</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>TF_CepCadastro</name>
    <message>
        <source>Cep</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Logradouro</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
</context>
<context>
    <name>TF_CepCadastroDetalhe</name>
    <message>
        <source>Detalhes Cep</source>
        <translation>Postal code details</translation>
    </message>
    <message>
        <source>Cep</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Logradouro</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Pesquisa a cidade (F3)</source>
        <translation>Searches the city (F3)</translation>
    </message>
</context>
<context>
    <name>TF_ConsultaPreCadastroEntidade</name>
    <message>
        <source>Falha ao efetivar Pré Cadastro de Cliente.</source>
        <translation>Failed to make the Customer Pre-registration effective.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Somente poderá ser cancelado um Pré Cadastro que esteja com a situação Pendente. Por favor verifique.</source>
        <translation>ATTENTION! Only a Pre-registration in the Pending state can be cancelled. Please check.</translation>
    </message>
    <message>
        <source>Consulta Pré Cadastro de Clientes</source>
        <translation>Customer Pre-registrations</translation>
    </message>
    <message>
        <source>&amp;Campo</source>
        <translation>&amp;Field</translation>
    </message>
    <message>
        <source>&amp;Operador</source>
        <translation>&amp;Operator</translation>
    </message>
    <message>
        <source>Co&amp;nteúdo</source>
        <translation>Co&amp;ntent</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localizar Registros</source>
        <translation>Find Records</translation>
    </message>
    <message>
        <source>&amp;Efetivar</source>
        <translation>&amp;Make Effective</translation>
    </message>
    <message>
        <source>Efetivar Pré Cadastro de Cliente</source>
        <translation>Make the Customer Pre-registration effective</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Cancelar Pré Cadastro de Cliente </source>
        <translation>Cancel the Customer Pre-registration </translation>
    </message>
    <message>
        <source>Pré Cadastro</source>
        <translation>Pre-registration</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>State Registration</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Usuário Pré Cad.</source>
        <translation>Pre-reg. User</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Creation User</translation>
    </message>
    <message>
        <source>Data Efetivação</source>
        <translation>Effective Date</translation>
    </message>
    <message>
        <source>Data Cancelamento</source>
        <translation>Cancellation Date</translation>
    </message>
</context>
<context>
    <name>TF_Cotacao_Novo</name>
    <message>
        <source>Vencedor</source>
        <translation>Winner</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Prazo de Entrega</source>
        <translation>Delivery Time</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Unit Price</translation>
    </message>
    <message>
        <source>Valor do Frete</source>
        <translation>Freight</translation>
    </message>
    <message>
        <source>Percentual IPI</source>
        <translation>IPI Percentage</translation>
    </message>
    <message>
        <source>Forma de Pagamento</source>
        <translation>Payment Terms</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <source>Nome Vendedor</source>
        <translation>Salesperson</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Fone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justification</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Quotation</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2</name>
    <message>
        <source>Entidade %1 não encontrada no Cadastro de Entidades!</source>
        <translation>Entity %1 not found in the Entity Register!</translation>
    </message>
    <message>
        <source>Deseja excluir a entidade &quot;%1&quot; (código %2)?</source>
        <translation>Delete the entity &quot;%1&quot; (code %2)?</translation>
    </message>
    <message>
        <source>A entidade &quot;%1&quot; não pode ser excluída porque está relacionada a outras informações no sistema.</source>
        <translation>The entity &quot;%1&quot; cannot be deleted because other information in the system refers to it.</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>&amp;Campo</source>
        <translation>&amp;Field</translation>
    </message>
    <message>
        <source>&amp;Operador</source>
        <translation>&amp;Operator</translation>
    </message>
    <message>
        <source>Co&amp;nteúdo</source>
        <translation>Co&amp;ntent</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;As typed</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Assessor Pecuário</source>
        <translation>Livestock Adviser</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Cattle Rancher</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Cooperado</source>
        <translation>Cooperative Member</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Third Party</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>All</translation>
    </message>
    <message>
        <source>Ativas</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativas</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>&amp;Pré Cadastros</source>
        <translation>&amp;Pre-registrations</translation>
    </message>
    <message>
        <source>Consulta os Pré Cadastros Pendentes</source>
        <translation>Shows the Pending Pre-registrations</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <source>CPF / CNPJ</source>
        <translation>CPF / CNPJ</translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>State Registration</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Cliente_EnderecoR</name>
    <message>
        <source>Entidade - Clientes com mesmo endereço</source>
        <translation>Entity - Customers at the same address</translation>
    </message>
    <message>
        <source>Atenção, clientes cadastrados com o mesmo endereço!</source>
        <translation>Attention, customers registered at the same address!</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Data Cadastro</source>
        <translation>Registration date</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Detalhe</name>
    <message>
        <source>O campo CPF/CNPJ não pode ser nulo.</source>
        <translation>The CPF/CNPJ field cannot be empty.</translation>
    </message>
    <message>
        <source>Erro durante a gravação dos dados.<byte value="xd"/></source>
        <translation>Error while saving the data.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Usuário sem Permissão para efetuar manutenção dos Agentes de Vendas! Verificar com o Administrador do Sistema as permissões no cadastro de Funcionário!</source>
        <translation>User not allowed to maintain Sales Agents! Check the permissions in the Employee record with the System Administrator!</translation>
    </message>
    <message>
        <source>Problemas ao confirmar as alterações no Banco.<byte value="xd"/>As alterações foram descartadas.</source>
        <translation>Problems confirming the changes in the Database.<byte value="xd"/>The changes were discarded.</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Warning ::.</translation>
    </message>
    <message>
        <source>CEP não encontrado!</source>
        <translation>Postal code not found!</translation>
    </message>
    <message>
        <source>Atenção! Usuário sem permissão para Ativar Entidade! Verifique! </source>
        <translation>Attention! User not allowed to Activate the Entity! Please check! </translation>
    </message>
    <message>
        <source>Atenção! Usuário sem permissão para Inativar Entidade! Verifique! </source>
        <translation>Attention! User not allowed to Inactivate the Entity! Please check! </translation>
    </message>
    <message>
        <source>Entidade Ativada com Sucesso!</source>
        <translation>Entity Activated Successfully!</translation>
    </message>
    <message>
        <source>Entidade Inativada com Sucesso!</source>
        <translation>Entity Inactivated Successfully!</translation>
    </message>
    <message>
        <source>&amp;Inativar</source>
        <translation>&amp;Inactivate</translation>
    </message>
    <message>
        <source>&amp;Ativar</source>
        <translation>&amp;Activate</translation>
    </message>
    <message>
        <source>É necessário informar ao menos um Email do tipo Faturamento na Aba Email para esta Entidade!</source>
        <translation>At least one Billing e-mail must be entered on the Email tab for this Entity!</translation>
    </message>
    <message>
        <source>É necessario relacionar o novo registro a um Tipo de Entidade!</source>
        <translation>The new record must be related to an Entity Type!</translation>
    </message>
    <message>
        <source>Deseja gravar os dados?</source>
        <translation>Do you want to save the data?</translation>
    </message>
    <message>
        <source>É necessário inserir ao menos um telefone na aba &quot;Telefones&quot;, por favor verifique! </source>
        <translation>At least one phone must be entered on the &quot;Phones&quot; tab, please check! </translation>
    </message>
    <message>
        <source>Entidade Detalhe</source>
        <translation>Entity Detail</translation>
    </message>
    <message>
        <source>Abre uma nona entidade</source>
        <translation>Opens a new entity</translation>
    </message>
    <message>
        <source>Grava os dados da entidade atual</source>
        <translation>Saves the current entity</translation>
    </message>
    <message>
        <source>Fecha o formulário de detalhe</source>
        <translation>Closes the detail form</translation>
    </message>
    <message>
        <source>&amp;Histórico</source>
        <translation>&amp;History</translation>
    </message>
    <message>
        <source>Histórico de alterações</source>
        <translation>Change history</translation>
    </message>
    <message>
        <source>Ativar/Inativar Entidade</source>
        <translation>Activate/Inactivate Entity</translation>
    </message>
    <message>
        <source>ENTIDADE INATIVADA</source>
        <translation>ENTITY INACTIVATED</translation>
    </message>
    <message>
        <source>Dados</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>E&amp;mail</source>
        <translation>E&amp;mail</translation>
    </message>
    <message>
        <source>&amp;Telefones</source>
        <translation>&amp;Phones</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Legal Person</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Natural Person</translation>
    </message>
    <message>
        <source>Exterior</source>
        <translation>Foreign</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entity</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>RG</source>
        <translation>ID card</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Nome de Fantasia</source>
        <translation>Trade Name</translation>
    </message>
    <message>
        <source>Endereço/Número</source>
        <translation>Address/Number</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complement</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>País</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Caixa Postal</source>
        <translation>P.O. Box</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>FAX</source>
        <translation>FAX</translation>
    </message>
    <message>
        <source>Celular</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>State Registration</translation>
    </message>
    <message>
        <source>Inscr. Municipal</source>
        <translation>Municipal Reg.</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remark</translation>
    </message>
    <message>
        <source>Contato</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Código Integração</source>
        <translation>Integration Code</translation>
    </message>
    <message>
        <source> Cadastro</source>
        <translation> Registered</translation>
    </message>
    <message>
        <source>Data Nascimento</source>
        <translation>Birth Date</translation>
    </message>
    <message>
        <source>Pesquisa CPF/CNPJ existente</source>
        <translation>Search an existing CPF/CNPJ</translation>
    </message>
    <message>
        <source>Cadastrar Cep</source>
        <translation>Register Postal code</translation>
    </message>
    <message>
        <source>Doc. Temporário</source>
        <translation>Temporary Doc.</translation>
    </message>
    <message>
        <source>Dados Adicionais</source>
        <translation>Additional Data</translation>
    </message>
    <message>
        <source>Obter dados na SEFAZ e atualizar</source>
        <translation>Get the data from the tax registry and update</translation>
    </message>
    <message>
        <source>Optante Simples Nacional</source>
        <translation>Simplified tax regime</translation>
    </message>
    <message>
        <source>Não contribuinte de ICMS</source>
        <translation>Not an ICMS taxpayer</translation>
    </message>
    <message>
        <source>Parte Relacionada</source>
        <translation>Related Party</translation>
    </message>
    <message>
        <source>Regime Especial</source>
        <translation>Special Regime</translation>
    </message>
    <message>
        <source>Tipos da Entidade</source>
        <translation>Entity Types</translation>
    </message>
    <message>
        <source>Assessor Pecuário</source>
        <translation>Livestock Adviser</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Customer</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Employee</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Cattle Rancher</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Carrier</translation>
    </message>
    <message>
        <source>Cooperado</source>
        <translation>Cooperative Member</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Third Party</translation>
    </message>
    <message>
        <source>&amp;Detalhe</source>
        <translation>&amp;Detail</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>DDI</source>
        <translation>Country code</translation>
    </message>
    <message>
        <source>DDD</source>
        <translation>Area code</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source> não informado!</source>
        <translation> not entered!</translation>
    </message>
    <message>
        <source>A Entidade %1 já está cadastrada como &quot;%2&quot;!</source>
        <translation>Entity %1 is already registered as &quot;%2&quot;!</translation>
    </message>
    <message>
        <source>Deseja excluir os dados de assessor pecuário?</source>
        <translation>Delete the livestock adviser data?</translation>
    </message>
    <message>
        <source>Deseja excluir os dados de cliente?</source>
        <translation>Delete the customer data?</translation>
    </message>
    <message>
        <source>Deseja excluir os dados de fornecedor?</source>
        <translation>Delete the supplier data?</translation>
    </message>
    <message>
        <source>Deseja excluir os dados de funcionario?</source>
        <translation>Delete the employee data?</translation>
    </message>
    <message>
        <source>Deseja excluir os dados de pecuarista?</source>
        <translation>Delete the cattle rancher data?</translation>
    </message>
    <message>
        <source>Deseja excluir os dados de representante?</source>
        <translation>Delete the sales agent data?</translation>
    </message>
    <message>
        <source>Deseja excluir os dados de transportadora?</source>
        <translation>Delete the carrier data?</translation>
    </message>
    <message>
        <source>Deseja excluir os dados do Cooperado?</source>
        <translation>Delete the Cooperative Member data?</translation>
    </message>
    <message>
        <source>Deseja excluir os dados de Terceiro?</source>
        <translation>Delete the Third Party data?</translation>
    </message>
    <message>
        <source>O campo Nome deve ser preenchido! </source>
        <translation>The Name field must be filled in! </translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>NºDocumento</source>
        <translation>Document No.</translation>
    </message>
    <message>
        <source>CPF inválido !</source>
        <translation>Invalid CPF !</translation>
    </message>
    <message>
        <source>CNPJ inválido! </source>
        <translation>Invalid CNPJ! </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (código %2)</source>
        <translation>&quot;%1&quot; (code %2)</translation>
    </message>
    <message>
        <source>A entidade %1 já possui o CPF/CNPJ &quot;%2&quot;.</source>
        <translation>Entity %1 already has the CPF/CNPJ &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Este Documento já existe! </source>
        <translation>This Document already exists! </translation>
    </message>
    <message>
        <source>Este CNPJ/CPF já está cadastrado e a Entidade encontra-se Inativa, por favor verifique! </source>
        <translation>This CNPJ/CPF is already registered and the Entity is Inactive, please check! </translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>A Inscrição Estadual não é válida !</source>
        <translation>The State Registration is not valid !</translation>
    </message>
    <message>
        <source>Campo %1, obrigatório ter no mínimo 8 dígitos!</source>
        <translation>Field %1 must have at least 8 digits!</translation>
    </message>
    <message>
        <source>Campo Telefone, obrigatório ter no mínimo 8 dígitos!</source>
        <translation>Field Phone must have at least 8 digits!</translation>
    </message>
    <message>
        <source>Número de %1 Inválido!</source>
        <translation>Invalid %1 Number!</translation>
    </message>
    <message>
        <source>É necessário informar o Telefone, por favor verifique! </source>
        <translation>The Phone must be entered, please check! </translation>
    </message>
    <message>
        <source>O Campo CEP não pode ser nulo! </source>
        <translation>The Postal code field cannot be empty! </translation>
    </message>
    <message>
        <source>O campo endereço deve conter mais que três caracteres, diferentes de pontos e espaços! </source>
        <translation>The address field must hold more than three characters other than points and blanks! </translation>
    </message>
    <message>
        <source>O Campo Número não pode ser nulo! </source>
        <translation>The Number field cannot be empty! </translation>
    </message>
    <message>
        <source>O Campo Bairro não pode ser nulo! </source>
        <translation>The District field cannot be empty! </translation>
    </message>
    <message>
        <source>O Campo Cidade não pode ser nulo! </source>
        <translation>The City field cannot be empty! </translation>
    </message>
    <message>
        <source>O campo &quot;RG/Inscr. Est.&quot; não pode ser nulo.</source>
        <translation>The &quot;ID/State Reg.&quot; field cannot be empty.</translation>
    </message>
    <message>
        <source>É necessário informar a Cidade !</source>
        <translation>The City must be entered !</translation>
    </message>
    <message>
        <source>Para Pessoa Física, é necessário preencher o campo RG! Por favor, verifique! </source>
        <translation>For a Natural Person the ID card field must be filled in! Please check! </translation>
    </message>
    <message>
        <source>Atenção! Este email é inválido! Por favor verifique!</source>
        <translation>Attention! This e-mail is invalid! Please check!</translation>
    </message>
    <message>
        <source>É Necessário Informar a Data de Nascimento! </source>
        <translation>The Birth Date must be entered! </translation>
    </message>
    <message>
        <source>O CEP %1 não está cadastrado.</source>
        <translation>The postal code %1 is not registered.</translation>
    </message>
    <message>
        <source>CEP Inválido!!</source>
        <translation>Invalid postal code!!</translation>
    </message>
    <message>
        <source>Falha na Comunicação!</source>
        <translation>Communication failure!</translation>
    </message>
    <message>
        <source>Atualizar o campos?<byte value="xd"/>Endereço: </source>
        <translation>Update the fields?<byte value="xd"/>Address: </translation>
    </message>
    <message>
        <source>Bairro: </source>
        <translation>District: </translation>
    </message>
    <message>
        <source>Cidade: </source>
        <translation>City: </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Main</translation>
    </message>
    <message>
        <source>Comercial</source>
        <translation>Business</translation>
    </message>
    <message>
        <source>Residencial</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>Recado</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>De&amp;lete</translation>
    </message>
    <message>
        <source>Inclui Itens Pedido</source>
        <translation>Adds Items</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui Itens Pedido</source>
        <translation>Deletes Items</translation>
    </message>
    <message>
        <source>Consulta efetuada com sucesso!</source>
        <translation>Query completed successfully!</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>Telefones</source>
        <translation>Phones</translation>
    </message>
    <message>
        <source>Clique aqui para incluir um novo registro</source>
        <translation>Click here to add a new record</translation>
    </message>
    <message>
        <source>O campo E-Mail está vazio! Não é possível Gravar!</source>
        <translation>The E-Mail field is empty! It cannot be saved!</translation>
    </message>
    <message>
        <source>Atenção!<byte value="xd"/>
Somente é possível adicionar um email por vez. Por favor, verifique!</source>
        <translation>Attention!<byte value="xd"/>
Only one e-mail can be added at a time. Please check!</translation>
    </message>
    <message>
        <source>Tipo de Telefone inválido!</source>
        <translation>Invalid phone type!</translation>
    </message>
    <message>
        <source>Deseja excluir o registro ?</source>
        <translation>Do you want to delete the record ?</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Do you want to delete the record?</translation>
    </message>
    <message>
        <source>Realizando consulta na SEFAZ, por favor aguarde!</source>
        <translation>Querying the SEFAZ, please wait!</translation>
    </message>
    <message>
        <source>A consulta de dados no WebService retornou um CEP inválido! Será necessário corrigir essa informação.</source>
        <translation>The web service query returned an invalid postal code! This information must be corrected.</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Name: </translation>
    </message>
    <message>
        <source>Fantasia: </source>
        <translation>Trade name: </translation>
    </message>
    <message>
        <source>I.E.: </source>
        <translation>State reg.: </translation>
    </message>
    <message>
        <source>Endereço: </source>
        <translation>Address: </translation>
    </message>
    <message>
        <source>Número: </source>
        <translation>Number: </translation>
    </message>
    <message>
        <source>UF: </source>
        <translation>State: </translation>
    </message>
    <message>
        <source>CEP: </source>
        <translation>Postal code: </translation>
    </message>
    <message>
        <source>Atualizar Dados?</source>
        <translation>Update Data?</translation>
    </message>
    <message>
        <source>A consulta não retonou os dados, favor inserir manualmente!</source>
        <translation>The query returned no data, please enter it manually!</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Fornecedor</name>
    <message>
        <source>Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo</source>
        <translation>Receive by the Supplier&apos;s Label using file data</translation>
    </message>
    <message>
        <source>Recepcionar pela Etiqueta do Fornecedor usando dados do codbar</source>
        <translation>Receive by the Supplier&apos;s Label using bar code data</translation>
    </message>
    <message>
        <source>Recepcionar com Etiqueta Própria e completar dados</source>
        <translation>Receive with Own Label and complete data</translation>
    </message>
    <message>
        <source>Recepcionar com Etiqueta Própria manualmente</source>
        <translation>Receive with Own Label manually</translation>
    </message>
    <message>
        <source>Gerar Etiquetas Automaticamente usando dados do arquivo</source>
        <translation>Generate Labels Automatically using file data</translation>
    </message>
    <message>
        <source>Sem Regra Definida</source>
        <translation>No Rule Defined</translation>
    </message>
    <message>
        <source>Erro durante a gravação dos dados.<byte value="xd"/></source>
        <translation>Error while saving the data.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Blocked</translation>
    </message>
    <message>
        <source>Desbloqueado</source>
        <translation>Unblocked</translation>
    </message>
    <message>
        <source>Deseja gravar os dados?</source>
        <translation>Do you want to save the data?</translation>
    </message>
    <message>
        <source>Des&amp;bloquear Compra</source>
        <translation>Un&amp;block Purchases</translation>
    </message>
    <message>
        <source>&amp;Bloquear Compra</source>
        <translation>&amp;Block Purchases</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>Motivo: </source>
        <translation>Reason: </translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Grava os dados do fornecedor</source>
        <translation>Saves the supplier&apos;s data</translation>
    </message>
    <message>
        <source>Fecha o formulário do fornecedor</source>
        <translation>Closes the supplier form</translation>
    </message>
    <message>
        <source>Informações</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Recebimento</source>
        <translation>Receiving</translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation>Tax</translation>
    </message>
    <message>
        <source>Índices de desempenho</source>
        <translation>Performance indices</translation>
    </message>
    <message>
        <source>Fornecimento</source>
        <translation>Supply</translation>
    </message>
    <message>
        <source>Contabilidade</source>
        <translation>Accounting</translation>
    </message>
    <message>
        <source>Histórico de bloqueio</source>
        <translation>Block history</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Occurrence</translation>
    </message>
    <message>
        <source>Armazém</source>
        <translation>Warehouse</translation>
    </message>
    <message>
        <source>Contas Bancárias</source>
        <translation>Bank Accounts</translation>
    </message>
    <message>
        <source>Vendedor</source>
        <translation>Seller</translation>
    </message>
    <message>
        <source>CNPJ da Matriz</source>
        <translation>Head Office CNPJ</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Digito</source>
        <translation>Digit</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Layout da Ordem de Compra</source>
        <translation>Purchase Order Layout</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Chave Pix</source>
        <translation>Pix Key</translation>
    </message>
    <message>
        <source>Orgão Emissor RG</source>
        <translation>ID Issuing Body</translation>
    </message>
    <message>
        <source>Número Inscrição INSS</source>
        <translation>INSS Registration Number</translation>
    </message>
    <message>
        <source>CBO</source>
        <translation>CBO</translation>
    </message>
    <message>
        <source>Formato Envio Cotação</source>
        <translation>Quotation Sending Format</translation>
    </message>
    <message>
        <source>Impresso</source>
        <translation>Printed</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Web</source>
        <translation>Web</translation>
    </message>
    <message>
        <source>Forma de Pagamento</source>
        <translation>Form of Payment</translation>
    </message>
    <message>
        <source>Depósito</source>
        <translation>Deposit</translation>
    </message>
    <message>
        <source>Boleto Bancário</source>
        <translation>Bank Slip</translation>
    </message>
    <message>
        <source>PIX</source>
        <translation>PIX</translation>
    </message>
    <message>
        <source>Tipo Chave Pix</source>
        <translation>Pix Key Type</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Telephone</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Chave Aleatória</source>
        <translation>Random Key</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativo</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Tipo de Conta</source>
        <translation>Account Type</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Checking Account</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Savings Account</translation>
    </message>
    <message>
        <source>Tipo Fornecedor</source>
        <translation>Supplier Type</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Raw Material</translation>
    </message>
    <message>
        <source>SEFIP</source>
        <translation>SEFIP</translation>
    </message>
    <message>
        <source>Sujeito a Prazos Fixos para Vencimentos</source>
        <translation>Subject to Fixed Due Dates</translation>
    </message>
    <message>
        <source>Os vencimentos dos títulos gerados através de Nota Entrada serão ajustados conforme prazo fixo estabelecido</source>
        <translation>The due dates of the bills generated by Entry Invoices will be adjusted to the fixed term set</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Search Bank</translation>
    </message>
    <message>
        <source>Pesquisa Layout da Ordem de Compra</source>
        <translation>Search Purchase Order Layout</translation>
    </message>
    <message>
        <source>Pesquisa Tipo Fornecedor</source>
        <translation>Search Supplier Type</translation>
    </message>
    <message>
        <source>Órgão Sanitário</source>
        <translation>Sanitary Body</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Forma Recepção Produtos/Materiais</source>
        <translation>Products/Materials Receiving Form</translation>
    </message>
    <message>
        <source>Modelo Arquivo</source>
        <translation>File Model</translation>
    </message>
    <message>
        <source>Modelo Etiqueta</source>
        <translation>Label Model</translation>
    </message>
    <message>
        <source>Pesquisa Modelo Arquivo</source>
        <translation>Search File Model</translation>
    </message>
    <message>
        <source>Pesquisa Modelo Etiqueta</source>
        <translation>Search Label Model</translation>
    </message>
    <message>
        <source>Forma Cálculo Difal</source>
        <translation>Difal Calculation Form</translation>
    </message>
    <message>
        <source>Base Única (Por Fora)</source>
        <translation>Single Base (Outside)</translation>
    </message>
    <message>
        <source>Base Dupla (Por Dentro)</source>
        <translation>Double Base (Inside)</translation>
    </message>
    <message>
        <source>Sujeito a Retenção IVA</source>
        <translation>Subject to VAT Withholding</translation>
    </message>
    <message>
        <source>Possui liminar sobre &quot;Exclusão do ICMS e FECP da base de cálculo de PIS/COFINS&quot;</source>
        <translation>Has an injunction on &quot;Exclusion of ICMS and FECP from the PIS/COFINS calculation base&quot;</translation>
    </message>
    <message>
        <source>Contribuinte da &quot;Contribuição Previdenciaria sobre a Receita Bruta&quot;</source>
        <translation>Contributor of the &quot;Social Security Contribution on Gross Revenue&quot;</translation>
    </message>
    <message>
        <source>Natureza Estabelecimento</source>
        <translation>Establishment Nature</translation>
    </message>
    <message>
        <source>Preço Justo</source>
        <translation>Fair Price</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>Pontualidade</source>
        <translation>Punctuality</translation>
    </message>
    <message>
        <source>Atendimento</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Cheque Devolvido</source>
        <translation>Returned Cheque</translation>
    </message>
    <message>
        <source>Cheque Roubado</source>
        <translation>Stolen Cheque</translation>
    </message>
    <message>
        <source>Protesto</source>
        <translation>Protest</translation>
    </message>
    <message>
        <source>Ação Judicial</source>
        <translation>Lawsuit</translation>
    </message>
    <message>
        <source>Pontualidade Pagamento</source>
        <translation>Payment Punctuality</translation>
    </message>
    <message>
        <source>Balanço Atual</source>
        <translation>Current Balance Sheet</translation>
    </message>
    <message>
        <source>Último Balanço</source>
        <translation>Last Balance Sheet</translation>
    </message>
    <message>
        <source>Penúltimo Balanço</source>
        <translation>Second-to-last Balance Sheet</translation>
    </message>
    <message>
        <source>Bom</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>Ruim</source>
        <translation>Bad</translation>
    </message>
    <message>
        <source>Ótimo</source>
        <translation>Excellent</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Entry Text</translation>
    </message>
    <message>
        <source>Pesquisa Conta Contábil</source>
        <translation>Search Ledger Account</translation>
    </message>
    <message>
        <source>Pesquisa Histórico</source>
        <translation>Search Entry Text</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Leituras</source>
        <translation>Reads</translation>
    </message>
    <message>
        <source>Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros contábeis Aba &quot;Contas de Entidades&quot;.</source>
        <translation>Attention: User without permission, Please check the accounting parameters, tab &quot;Entity Accounts&quot;.</translation>
    </message>
    <message>
        <source>Conta não parametrizada, ou não existe no Brevanto</source>
        <translation>Account not set up, or it does not exist in Brevanto</translation>
    </message>
    <message>
        <source>O Modelo Arquivo escolhido não existe ou ainda não foi cadastrado!</source>
        <translation>The File Model chosen does not exist or has not been registered yet!</translation>
    </message>
    <message>
        <source>O Modelo Arquivo escolhido não está Ativo! Por favor, verifique o Cadastro de Layout Arquivo Expedição/Recepção!</source>
        <translation>The File Model chosen is not Active! Please check the Shipping/Receiving File Layout register!</translation>
    </message>
    <message>
        <source>O Modelo Arquivo escolhido não é do Tipo &quot;Recepção&quot;! Por favor, verifique o Cadastro de Layout Arquivo Expedição/Recepção!</source>
        <translation>The File Model chosen is not of the Type &quot;Receiving&quot;! Please check the Shipping/Receiving File Layout register!</translation>
    </message>
    <message>
        <source>Modelo Etiqueta escolhido não existe ou ainda não foi cadastrado no Layout Etiqueta Terceiros!</source>
        <translation>The Label Model chosen does not exist or has not been registered in the Third-Party Label Layout yet!</translation>
    </message>
    <message>
        <source>Modelo Etiqueta escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout Etiqueta Terceiros!</source>
        <translation>The Label Model chosen is not Active!  Please check the Third-Party Label Layout register!</translation>
    </message>
    <message>
        <source>Distribuidor</source>
        <translation>Distributor</translation>
    </message>
    <message>
        <source>Fabricante</source>
        <translation>Manufacturer</translation>
    </message>
    <message>
        <source>Operador Logístico</source>
        <translation>Logistics Operator</translation>
    </message>
    <message>
        <source>Importador</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Padrão tipo chave E-mail está incorreto! Por favor, verifique!</source>
        <translation>The E-mail type key format is wrong! Please check!</translation>
    </message>
    <message>
        <source>Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!</source>
        <translation>The CPF/CNPJ type key format is wrong! Please check!</translation>
    </message>
    <message>
        <source>Campo Modelo Arquivo é obrigatório preenchimento!<byte value="xd"/>
Foi selecionada a Forma Recepção Produtos/Materiais &quot;Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo&quot;!</source>
        <translation>The File Model field must be filled in!<byte value="xd"/>
The Products/Materials Receiving Form &quot;Receive by the Supplier&apos;s Label using file data&quot; was selected!</translation>
    </message>
    <message>
        <source>Campo Modelo Etiqueta obrigatório preenchimento!<byte value="xd"/>
Foi selecionada a Forma Recepção Produtos/Materiais &quot;Recepcionar pela Etiqueta do Fornecedor usando dados do codbar&quot;!</source>
        <translation>The Label Model field must be filled in!<byte value="xd"/>
The Products/Materials Receiving Form &quot;Receive by the Supplier&apos;s Label using bar code data&quot; was selected!</translation>
    </message>
    <message>
        <source>Conta Contábil não cadastrada!</source>
        <translation>Ledger Account not registered!</translation>
    </message>
    <message>
        <source>Conta Contábil informada está desativada!</source>
        <translation>The Ledger Account given is deactivated!</translation>
    </message>
    <message>
        <source>Tipo Fornecedor Inválido !</source>
        <translation>Invalid Supplier Type !</translation>
    </message>
    <message>
        <source>Atenção! Órgão Sanitário deve ser informado! Por favor, verifique!!</source>
        <translation>Attention! The Sanitary Body must be given! Please check!!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Banco! Por favor, verifique!!</source>
        <translation>Attention! The Bank must be given! Please check!!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Agência! Por favor, verifique!!</source>
        <translation>Attention! The Branch must be given! Please check!!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Conta! Por favor, verifique!!</source>
        <translation>Attention! The Account must be given! Please check!!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Tipo Chave Pix! Por favor, verifique!!</source>
        <translation>Attention! The Pix Key Type must be given! Please check!!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Chave Pix! Por favor, verifique!!</source>
        <translation>Attention! The Pix Key must be given! Please check!!</translation>
    </message>
    <message>
        <source>Padrão tipo chave Telefone está incorreto! Por favor, verifique!</source>
        <translation>The Telephone type key format is wrong! Please check!</translation>
    </message>
    <message>
        <source>O detalhe da entidade não está aberto.</source>
        <translation>The entity detail is not open.</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Descrição Material</source>
        <translation>Material Description</translation>
    </message>
    <message>
        <source>Descrição Material Fornecedor</source>
        <translation>Supplier Material Description</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Código Família</source>
        <translation>Family Code</translation>
    </message>
    <message>
        <source>Descrição Família</source>
        <translation>Family Description</translation>
    </message>
    <message>
        <source>Código Grupo</source>
        <translation>Group Code</translation>
    </message>
    <message>
        <source>Descrição Grupo</source>
        <translation>Group Description</translation>
    </message>
    <message>
        <source>Código Material</source>
        <translation>Material Code</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Famílias e Grupos</source>
        <translation>Families and Groups</translation>
    </message>
    <message>
        <source>Materiais</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Adicionar &amp;Todos</source>
        <translation>Add &amp;All</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Adiciona Todos</source>
        <translation>Add All</translation>
    </message>
    <message>
        <source>É necessario excluir os materiais! </source>
        <translation>The materials must be deleted first! </translation>
    </message>
    <message>
        <source>Deseja excluir esta linha?</source>
        <translation>Do you want to delete this line?</translation>
    </message>
    <message>
        <source>Não existe materiais cadastrados pertencentes a família </source>
        <translation>There are no registered materials belonging to family </translation>
    </message>
    <message>
        <source> e grupo </source>
        <translation> and group </translation>
    </message>
    <message>
        <source>Todos os materiais desta família/grupo já foram adicionados</source>
        <translation>All materials of this family/group have already been added</translation>
    </message>
    <message>
        <source>Deseja incluir todos os materiais pertencentes a família </source>
        <translation>Do you want to add all materials belonging to family </translation>
    </message>
    <message>
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s)?</source>
        <translation>Do you want to delete the record(s)?</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) materiais(es) !</source>
        <translation>ATTENTION: The material(s) must be selected !</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Created by</translation>
    </message>
    <message>
        <source>Baixado</source>
        <translation>Read by</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>DV</source>
        <translation>CD</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Corrente</source>
        <translation>Checking</translation>
    </message>
    <message>
        <source>Poupança</source>
        <translation>Savings</translation>
    </message>
    <message>
        <source>Atenção! Favorecido já cadastrado para essa Entidade.</source>
        <translation>Attention! Payee already registered for this Entity.</translation>
    </message>
    <message>
        <source>Atenção! É Necessário informar o Favorecido!</source>
        <translation>Attention! The Payee must be given!</translation>
    </message>
    <message>
        <source>Por Empresa</source>
        <translation>By Company</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Por Categoria de Entrada</source>
        <translation>By Entry Category</translation>
    </message>
    <message>
        <source>Categoria Entrada</source>
        <translation>Entry Category</translation>
    </message>
    <message>
        <source>Criar Conta Analítica Automaticamente</source>
        <translation>Create Analytic Account Automatically</translation>
    </message>
    <message>
        <source>Conta Sintética</source>
        <translation>Summary Account</translation>
    </message>
    <message>
        <source>Pesquisa Conta Sintética</source>
        <translation>Search Summary Account</translation>
    </message>
    <message>
        <source>Confirma</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Criar Conta Analítica de Fornecedor automaticamente.</source>
        <translation>Create the supplier&apos;s analytic account automatically.</translation>
    </message>
    <message>
        <source>Para adicionar as contas por Empresa o campo &quot;Conta Contábil&quot; não pode conter informação.</source>
        <translation>To add accounts per Company the field &quot;Ledger Account&quot; must be empty.</translation>
    </message>
    <message>
        <source>Deseja excluir o registro ?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>Empresa inexistente ou não possui Plano de Contas cadastrado!</source>
        <translation>The company does not exist or has no chart of accounts!</translation>
    </message>
    <message>
        <source>Conta inexistente ou não cadastrada para esta empresa!</source>
        <translation>The account does not exist or is not registered for this company!</translation>
    </message>
    <message>
        <source>A conta não é do último nível !</source>
        <translation>The account is not of the last level!</translation>
    </message>
    <message>
        <source>Despesas</source>
        <comment>tipo de conta</comment>
        <translation>Expenses</translation>
    </message>
    <message>
        <source>Receitas</source>
        <comment>tipo de conta</comment>
        <translation>Revenues</translation>
    </message>
    <message>
        <source>Custo</source>
        <comment>tipo de conta</comment>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Ativo</source>
        <comment>tipo de conta</comment>
        <translation>Assets</translation>
    </message>
    <message>
        <source>Passivo</source>
        <comment>tipo de conta</comment>
        <translation>Liabilities</translation>
    </message>
    <message>
        <source>Atenção! O Tipo da Conta Sintética Informada &quot;%1&quot; não é o mesmo tipo de conta parametrizado em Parâmetros Contábil, Aba Contas Contábeis/Conta Analítica Automática/Fornecedor &quot;%2&quot;.</source>
        <translation>Attention! The type &quot;%1&quot; of the summary account given is not the account type set in Accounting Parameters, tab Ledger Accounts/Automatic Analytic Account/Supplier &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Atenção! Conta não cadastrada.</source>
        <translation>Attention! Account not registered.</translation>
    </message>
    <message>
        <source>Atenção! Conta cadastrada e não ativa.</source>
        <translation>Attention! The account is registered but not active.</translation>
    </message>
    <message>
        <source>Atenção! A conta não é Sintética.</source>
        <translation>Attention! The account is not a summary account.</translation>
    </message>
    <message>
        <source>Conta Sintética não foi informada. Por Favor Verifique.</source>
        <translation>The summary account was not given. Please check.</translation>
    </message>
    <message>
        <source>Deseja incluir Conta Contábil Automaticamente?</source>
        <translation>Create the ledger account automatically?</translation>
    </message>
    <message>
        <source>Já existe Conta Contábil vinculada a este Fornecedor! Deseja substituir?</source>
        <translation>A ledger account is already linked to this supplier! Replace it?</translation>
    </message>
    <message>
        <source>Ocorreu erro ao incluir Conta Contábil Automaticamente <byte value="xd"/></source>
        <translation>An error occurred while creating the ledger account automatically <byte value="xd"/></translation>
    </message>
    <message>
        <source>Processo realizado com sucesso.</source>
        <translation>Process completed successfully.</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_FornecedorArmazemDetalhe</name>
    <message>
        <source>A tela do fornecedor não está aberta.</source>
        <translation>The supplier screen is not open.</translation>
    </message>
    <message>
        <source>Armazém Detalhe</source>
        <translation>Warehouse Detail</translation>
    </message>
    <message>
        <source>Código Fornecedor</source>
        <translation>Supplier Code</translation>
    </message>
    <message>
        <source>Nome Armazém</source>
        <translation>Warehouse Name</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>District</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Fone</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Capacidade de Armazenamento</source>
        <translation>Storage Capacity</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Remarks</translation>
    </message>
    <message>
        <source>Pesquisa CEP</source>
        <translation>Postal code search</translation>
    </message>
    <message>
        <source>Cadastrar Cep</source>
        <translation>Register Postal code</translation>
    </message>
    <message>
        <source>Pesquisa Unidade Medida</source>
        <translation>Search Unit of Measure</translation>
    </message>
    <message>
        <source>Cadastro de Unidade de Medida</source>
        <translation>Units of Measure Registry</translation>
    </message>
    <message>
        <source>Logradouro</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Fornecedor_Conta_Categoria</name>
    <message>
        <source>Esta Categoria de Entrada e esta Conta Contábil já estão cadastradas.</source>
        <translation>This entry category and this ledger account are already registered.</translation>
    </message>
    <message>
        <source>Erro durante a gravação dos dados.</source>
        <translation>Error while saving the data.</translation>
    </message>
    <message>
        <source>Conta Categoria</source>
        <translation>Category Account</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>Categoria Entrada</source>
        <translation>Entry Category</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Ledger Account</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Entry Text</translation>
    </message>
    <message>
        <source>Pesquisa Empresa</source>
        <translation>Search Company</translation>
    </message>
    <message>
        <source>Pesquisa Categoria Entrada</source>
        <translation>Search Entry Category</translation>
    </message>
    <message>
        <source>Pesquisa Conta Contábil</source>
        <translation>Search Ledger Account</translation>
    </message>
    <message>
        <source>Pesquisa Histórico</source>
        <translation>Search Entry Text</translation>
    </message>
    <message>
        <source>Deseja gravar os dados?</source>
        <translation>Save the data?</translation>
    </message>
    <message>
        <source>A conta contábil deve ser informada!</source>
        <translation>The ledger account must be given!</translation>
    </message>
    <message>
        <source>Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!</source>
        <translation>Ledger account not registered for the company given, or wrong!!</translation>
    </message>
    <message>
        <source>Conta Contábil informada está desativada!!</source>
        <translation>The ledger account given is deactivated!!</translation>
    </message>
    <message>
        <source>Conta Contábil informada não é de último nível!!</source>
        <translation>The ledger account given is not of the last level!!</translation>
    </message>
    <message>
        <source>A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para usá-la!!</source>
        <translation>The company given has no chart of accounts or the user may not use it!!</translation>
    </message>
    <message>
        <source>A categoria informada não está ativa!</source>
        <translation>The category given is not active!</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Atenção: Por favor, parametrizar as contas na tela de &quot;Parâmetros Contábeis&quot;</source>
        <translation>Attention: Please set up the accounts on the &quot;Accounting Parameters&quot; screen</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Classification</translation>
    </message>
    <message>
        <source>Não foi localizado conta contábil para empresa, ou não existe no Brevanto!</source>
        <translation>No ledger account was found for the company, or it does not exist in Brevanto!</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Fornecedor_ContasBancarias</name>
    <message>
        <source>A tela do fornecedor não está aberta.</source>
        <translation>The supplier screen is not open.</translation>
    </message>
    <message>
        <source>Contas Bancárias</source>
        <translation>Bank Accounts</translation>
    </message>
    <message>
        <source>Terceiro(Favorecido)</source>
        <translation>Third Party(Payee)</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Payee</translation>
    </message>
    <message>
        <source>Razão</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Tipo Favorecido</source>
        <translation>Payee Type</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Legal Person</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Natural Person</translation>
    </message>
    <message>
        <source>CPF</source>
        <translation>CPF</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Branch</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Digit</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Checking Account</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Savings Account</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pesquisa Favorecido</source>
        <translation>Search Payee</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Search Bank</translation>
    </message>
    <message>
        <source>%1: o formulário não recebeu a tabela do registro.</source>
        <translation>%1: the form was given no table for the record.</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Company Name</translation>
    </message>
    <message>
        <source>Favorecido inválido, ou não ativo no Sistema!</source>
        <translation>Invalid Payee, or not active in the System!</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Fornecedor_Grupo</name>
    <message>
        <source>Esta família e este grupo de materiais já estão cadastrados.</source>
        <translation>This family and this material group are already registered.</translation>
    </message>
    <message>
        <source>O código da família não é válido.</source>
        <translation>The family code is not valid.</translation>
    </message>
    <message>
        <source>Família/Grupo</source>
        <translation>Family/Group</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Fornecedor_Grupo_Adiciona</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;All&gt;</translation>
    </message>
    <message>
        <source>O código da família não é válido.</source>
        <translation>The family code is not valid.</translation>
    </message>
    <message>
        <source>Deseja incluir todos os registros da familia </source>
        <translation>Do you want to add all records of family </translation>
    </message>
    <message>
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>Deseja incluir todas as familias e grupos ?</source>
        <translation>Do you want to add all families and groups ?</translation>
    </message>
    <message>
        <source>Família / Grupo</source>
        <translation>Family / Group</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Family</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Fornecedor_Material</name>
    <message>
        <source>Este material já está cadastrado.</source>
        <translation>This material is already registered.</translation>
    </message>
    <message>
        <source>Erro durante a gravação dos dados.</source>
        <translation>Error while saving the data.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Código Material no Fornecedor</source>
        <translation>Supplier Material Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>Subcategoria</source>
        <translation>Subcategory</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Group</translation>
    </message>
    <message>
        <source>Subgrupo</source>
        <translation>Subgroup</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Fornecedor_Ocorrencia</name>
    <message>
        <source>A tela do fornecedor não está aberta.</source>
        <translation>The supplier screen is not open.</translation>
    </message>
    <message>
        <source>Fornecedor Ocorrência</source>
        <translation>Supplier Occurrence</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Number</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Created by</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Baixado</source>
        <translation>Read by</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copy technical information</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>****** Mensagem Exibida ******</source>
        <translation>****** Message Shown ******</translation>
    </message>
    <message>
        <source>****** Mensagem Técnica ******</source>
        <translation>****** Technical Message ******</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <source>Igual</source>
        <translation>Equal</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Value equal to</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Different</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Different from</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Less</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Less than</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Greater</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Greater than</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Less or Equal</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Less than or equal to</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Greater or Equal</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Greater than or equal to</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Open Parenthesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Close Parenthesis</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criterion</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Sorting</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Available fields</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterion</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operators</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Add &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Remove</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>Select an available field!</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</source>
        <translation>Invalid Date!
<byte value="xd"/>Valid style : DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>No field was selected!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Initial Value</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Final Value</translation>
    </message>
    <message>
        <source>Erro no filtro!<byte value="xd"/>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.<byte value="xd"/></source>
        <translation>Filter error!<byte value="xd"/>Check the SELECTION CRITERION for errors.<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Selection Criterion</translation>
    </message>
    <message>
        <source>Inserir registro</source>
        <translation>Insert record</translation>
    </message>
    <message>
        <source>Excluir registro</source>
        <translation>Delete record</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>Invalid Date!
<byte value="xd"/>Valid format : DD/MM/YYYY</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>Selection Criterion error!</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insert a Title&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Historico_Consumo_Compras</name>
    <message>
        <source>Período</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>a</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Solicitações</source>
        <translation>Requests</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Company</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; is not a valid integer value</translation>
    </message>
    <message>
        <source>Data Inicial ou Data Final não pode ser nula !</source>
        <translation>Start Date or End Date cannot be empty!</translation>
    </message>
    <message>
        <source>Data Inicial não pode ser maior que Data Final !</source>
        <translation>Start Date cannot be later than End Date!</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; All &gt;</translation>
    </message>
    <message>
        <source>É necessário selecionar as solicitações !</source>
        <translation>The requests must be selected!</translation>
    </message>
    <message>
        <source>Consulta e Impressão de Solicitações de Compra</source>
        <translation>Purchase Request Inquiry and Printing</translation>
    </message>
    <message>
        <source>Selecionar tudo ...</source>
        <translation>Select all ...</translation>
    </message>
    <message>
        <source>Ano Sol.</source>
        <translation>Req. Year</translation>
    </message>
    <message>
        <source>Nº Sol.</source>
        <translation>Req. No.</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>TF_Historico_Entidade</name>
    <message>
        <source>Informe uma data inicial e final.</source>
        <translation>Enter a start and an end date.</translation>
    </message>
    <message>
        <source>A data inicial não pode ser maior que a data final.</source>
        <translation>The start date cannot be later than the end date.</translation>
    </message>
    <message>
        <source>Histórico de alterações Efetuadas...</source>
        <translation>History of Changes Made...</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Start Date</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>End Date</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Código Entidade</source>
        <translation>Entity Code</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Previous Value</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>New Value</translation>
    </message>
</context>
<context>
    <name>TF_Login_Confirmacao</name>
    <message>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>Digite o nome do usuário e a senha</source>
        <translation>Type the user name and the password</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>Password and user do not match!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Search Mode:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Searches the content of the field</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Starting with</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Searches the start of the field</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Ending with</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Searches the end of the field</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Search</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Find</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Finds a record</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>Choose one of the states, &quot;Active&quot; or &quot;Inactive&quot;!</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invert Selection</translation>
    </message>
</context>
<context>
    <name>TF_PreCadastroEntidadeMotivoCancelamento</name>
    <message>
        <source>ATENÇÃO! O Motivo de Cancelamento deve ser preenchido. Por favor verifique.</source>
        <translation>ATTENTION! The Cancellation Reason must be filled in. Please check.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Motivo de Cancelamento deve conter no mínimo 10 (dez) caracteres. Por favor verifique.</source>
        <translation>ATTENTION! The Cancellation Reason must have at least 10 (ten) characters. Please check.</translation>
    </message>
    <message>
        <source>Deseja Confirmar o cancelamento do Pré Cadastro de Cliente?</source>
        <translation>Confirm the cancellation of the Customer Pre-registration?</translation>
    </message>
    <message>
        <source>Motivo Cancelamento Pré Cadastro de Cliente</source>
        <translation>Customer Pre-registration Cancellation Reason</translation>
    </message>
    <message>
        <source>Motivo Cancelamento</source>
        <translation>Cancellation Reason</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirm</translation>
    </message>
    <message>
        <source>Confirma Motivo Cancelamento</source>
        <translation>Confirms the Cancellation Reason</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form</name>
    <message>
        <source>Relatorio</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Preview</translation>
    </message>
    <message>
        <source>Exibe o relatório no vídeo</source>
        <translation>Shows the report on screen</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime o relatório</source>
        <translation>Prints the report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Closes the screen</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Accounting Inconsistencies</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Print the report</translation>
    </message>
    <message>
        <source>Total:,0</source>
        <translation>Total:,0</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>TF_Rel_Historico_Consumo_Compras</name>
    <message>
        <source>JAN</source>
        <translation>JAN</translation>
    </message>
    <message>
        <source>FEV</source>
        <translation>FEB</translation>
    </message>
    <message>
        <source>MAR</source>
        <translation>MAR</translation>
    </message>
    <message>
        <source>ABR</source>
        <translation>APR</translation>
    </message>
    <message>
        <source>MAI</source>
        <translation>MAY</translation>
    </message>
    <message>
        <source>JUN</source>
        <translation>JUN</translation>
    </message>
    <message>
        <source>JUL</source>
        <translation>JUL</translation>
    </message>
    <message>
        <source>AGO</source>
        <translation>AUG</translation>
    </message>
    <message>
        <source>SET</source>
        <translation>SEP</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>OCT</translation>
    </message>
    <message>
        <source>NOV</source>
        <translation>NOV</translation>
    </message>
    <message>
        <source>DEZ</source>
        <translation>DEC</translation>
    </message>
    <message>
        <source>Solicitação de Compras</source>
        <translation>Purchase Requests</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Company:</translation>
    </message>
    <message>
        <source>Solicitação:</source>
        <translation>Request:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Solicitante:</source>
        <translation>Requester:</translation>
    </message>
    <message>
        <source>Data de Necessidade:</source>
        <translation>Needed By:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Group:</translation>
    </message>
    <message>
        <source>Família:</source>
        <translation>Family:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>ICMS Entrada:</source>
        <translation>ICMS In:</translation>
    </message>
    <message>
        <source>IPI Entrada:</source>
        <translation>IPI In:</translation>
    </message>
    <message>
        <source>ICMS Saída:</source>
        <translation>ICMS Out:</translation>
    </message>
    <message>
        <source>IPI Saída:</source>
        <translation>IPI Out:</translation>
    </message>
    <message>
        <source>Observação:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Consumo nos últimos 6 meses</source>
        <translation>Consumption in the last 6 months</translation>
    </message>
    <message>
        <source>Média de Consumo:</source>
        <translation>Average Consumption:</translation>
    </message>
    <message>
        <source>Est. Mínimo:</source>
        <translation>Min. Stock:</translation>
    </message>
    <message>
        <source>Qtd Estoque:</source>
        <translation>Stock Qty:</translation>
    </message>
    <message>
        <source>Lead Time:</source>
        <translation>Lead Time:</translation>
    </message>
    <message>
        <source>3 Últimas Compras</source>
        <translation>Last 3 Purchases</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>CNPJ / CPF</source>
        <translation>CNPJ / CPF</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <source>Prev. Ent.</source>
        <translation>Exp. Deliv.</translation>
    </message>
    <message>
        <source>Qtd. Req.</source>
        <translation>Qty. Req.</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Contato:</source>
        <translation>Contact:</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Phone:</translation>
    </message>
    <message>
        <source>Ordem Compra:</source>
        <translation>Purchase Order:</translation>
    </message>
    <message>
        <source>4 Últimas Solicitações</source>
        <translation>Last 4 Requests</translation>
    </message>
    <message>
        <source>Qtde Solicitada</source>
        <translation>Qty. Requested</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:</source>
        <translation>REQUESTS WITHOUT PROCESS, REQUEST NO.:</translation>
    </message>
    <message>
        <source>ORDEM_COMPRA NÃO ENTREGUE, Nº:</source>
        <translation>PURCHASE_ORDER NOT DELIVERED, NO.:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Cep</name>
    <message>
        <source>Cep</source>
        <translation>Postal code</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>City</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default</name>
    <message>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <source>KAVRA - Sistemas Corporativos</source>
        <translation>KAVRA - Corporate Systems</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Report Title</translation>
    </message>
    <message>
        <source> KAVRA - Sistemas Corporativos</source>
        <translation> KAVRA - Corporate Systems</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Issued:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Page:</translation>
    </message>
</context>
<context>
    <name>TF_SEFAZ</name>
    <message>
        <source>Consulta Cadastro</source>
        <translation>Registry Lookup</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>State</translation>
    </message>
    <message>
        <source>Progresso da Consulta:</source>
        <translation>Lookup progress:</translation>
    </message>
    <message>
        <source>Selecione a UF do cadastro que deseja consultar e clique em &quot;Prosseguir&quot;.</source>
        <translation>Select the state of the registration to look up and click &quot;Proceed&quot;.</translation>
    </message>
    <message>
        <source>&amp;Prosseguir</source>
        <translation>&amp;Proceed</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Address:</translation>
    </message>
    <message>
        <source>Endereço referente ao CEP:</source>
        <translation>Address of the postal code:</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirm</translation>
    </message>
    <message>
        <source>Incializando variáveis de ambiente</source>
        <translation>Initialising environment variables</translation>
    </message>
    <message>
        <source>Manager eDoc Consultando Sefaz</source>
        <translation>Manager eDoc querying the Sefaz</translation>
    </message>
    <message>
        <source>Analisando retorno</source>
        <translation>Analysing the answer</translation>
    </message>
    <message>
        <source>Retorno: %1 - %2</source>
        <translation>Answer: %1 - %2</translation>
    </message>
    <message>
        <source>Conexão com eDoc falhou</source>
        <translation>Connection to eDoc failed</translation>
    </message>
    <message>
        <source>Validando CEP...</source>
        <translation>Checking the postal code...</translation>
    </message>
    <message>
        <source>CEP não encontrado!</source>
        <translation>Postal code not found!</translation>
    </message>
    <message>
        <source>Escolha o endereço e clique em &quot;Confirmar&quot;.</source>
        <translation>Choose the address and click &quot;Confirm&quot;.</translation>
    </message>
    <message>
        <source>Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente.</source>
        <translation>Problem communicating with the postal-code web service. Check your Internet connection and try the lookup again.</translation>
    </message>
    <message>
        <source>Deseja efetuar nova consulta?</source>
        <translation>Do you want to make a new lookup?</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Closes the screen</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>TF_Tipo_Tabela</name>
    <message>
        <source>Tipos Tabela</source>
        <translation>Table Types</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Necessita Aprovação</source>
        <translation>Needs Approval</translation>
    </message>
    <message>
        <source>Necessita Permissão</source>
        <translation>Needs Permission</translation>
    </message>
    <message>
        <source>Permite Alterar Preço</source>
        <translation>Price Can Be Changed</translation>
    </message>
    <message>
        <source>Tabela Custo</source>
        <translation>Cost Table</translation>
    </message>
    <message>
        <source>Tabela Venda</source>
        <translation>Sales Table</translation>
    </message>
</context>
<context>
    <name>TF_Tipo_Tabela_Detalhe</name>
    <message>
        <source>Detalhes Tipo Tabela</source>
        <translation>Table Type Details</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Necessita Aprovação</source>
        <translation>Needs Approval</translation>
    </message>
    <message>
        <source>Desabilitar Visualização do Preço de Tabela na Digitação do Pedido</source>
        <translation>Disable Showing the Table Price When Typing the Order</translation>
    </message>
    <message>
        <source>Tabela de Custo</source>
        <translation>Cost Table</translation>
    </message>
    <message>
        <source>Campanha Venda</source>
        <translation>Sales Campaign</translation>
    </message>
    <message>
        <source>Tabela de Venda</source>
        <translation>Sales Table</translation>
    </message>
</context>
<context>
    <name>TF_Unidade_Medida</name>
    <message>
        <source>Unidade de Medida</source>
        <translation>Unit of Measure</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Operação Não Permitida! A Unidade de Medida &quot;%1-%2&quot; já está vinculada a esta Unidade de Medida CTe.</source>
        <translation>Operation Not Allowed! The Unit of Measure &quot;%1-%2&quot; is already tied to this CT-e Unit of Measure.</translation>
    </message>
    <message>
        <source>Somente é permitido vincular a Unidade de Medida de CTe a apenas uma Unidade de Medida!</source>
        <translation>A CT-e Unit of Measure may be tied to only one Unit of Measure!</translation>
    </message>
</context>
<context>
    <name>TF_Unidade_Medida_Detalhe</name>
    <message>
        <source>Detalhe de Unidade de Medida</source>
        <translation>Unit of Measure Details</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Abbreviation</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Unidade Medida CTe</source>
        <translation>CT-e Unit of Measure</translation>
    </message>
    <message>
        <source>Fator</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Inteiro</source>
        <translation>Whole</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Pesquisa a unidade de medida do CTe (F3)</source>
        <translation>Searches the CT-e unit of measure (F3)</translation>
    </message>
    <message>
        <source>ATENÇÃO! Unidade Medida não localizada, por favor verifique!</source>
        <translation>ATTENTION! Unit of Measure not found, please check!</translation>
    </message>
</context>
<context>
    <name>TFilter</name>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <source>Filter5</source>
        <translation>Filter5</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>core::Decimal</name>
    <message>
        <source>Valor numérico fora do limite permitido (até 38 dígitos, menor que 1E+126).</source>
        <translation>Numeric value out of the allowed range (up to 38 digits, below 1E+126).</translation>
    </message>
    <message>
        <source>Divisão por zero.</source>
        <translation>Division by zero.</translation>
    </message>
</context>
<context>
    <name>db::Database</name>
    <message>
        <source>A conexão %2 do banco de dados %1 não está aberta.</source>
        <translation>Connection %2 of database %1 is not open.</translation>
    </message>
    <message>
        <source>A conexão %2 do banco de dados %1 não existe.</source>
        <translation>Connection %2 of database %1 does not exist.</translation>
    </message>
    <message>
        <source>A conexão %2 do banco de dados %1 não é uma conexão PostgreSQL.</source>
        <translation>Connection %2 of database %1 is not a PostgreSQL connection.</translation>
    </message>
    <message>
        <source>A transação do banco de dados %1 falhou e foi desfeita: nada foi gravado.</source>
        <translation>The transaction of database %1 failed and was rolled back: nothing was saved.</translation>
    </message>
    <message>
        <source>Já existe uma transação ativa no banco de dados %1.</source>
        <translation>A transaction is already active on database %1.</translation>
    </message>
    <message>
        <source>O banco de dados %1 não existe.</source>
        <translation>Database %1 does not exist.</translation>
    </message>
    <message>
        <source>O banco de dados %1 não tem conexão.</source>
        <translation>Database %1 has no connection.</translation>
    </message>
    <message>
        <source>Os parâmetros do banco de dados %1 não podem mudar enquanto ele está conectado.</source>
        <translation>The parameters of database %1 cannot change while it is connected.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida.</source>
        <translation>The connection to the database was lost.</translation>
    </message>
</context>
<context>
    <name>db::Field</name>
    <message>
        <source>&apos;%1&apos; não é um número válido para o campo &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; is not a valid number for field &apos;%2&apos;.</translation>
    </message>
</context>
<context>
    <name>db::Params</name>
    <message>
        <source>%1: parâmetro &apos;%2&apos; não encontrado.</source>
        <translation>%1: parameter &apos;%2&apos; not found.</translation>
    </message>
    <message>
        <source>O valor &apos;%1&apos; do parâmetro &apos;%2&apos; não é um número.</source>
        <translation>The value &apos;%1&apos; of parameter &apos;%2&apos; is not a number.</translation>
    </message>
</context>
<context>
    <name>db::PgCursor</name>
    <message>
        <source>A leitura dos registros foi interrompida: a transação em que começou foi desfeita. Abra a consulta novamente.</source>
        <translation>Reading the records was interrupted: the transaction it started in was rolled back. Open the query again.</translation>
    </message>
</context>
<context>
    <name>db::Query</name>
    <message>
        <source>%1: a consulta não está aberta.</source>
        <translation>%1: the query is not open.</translation>
    </message>
    <message>
        <source>%1: a consulta não está em edição ou inclusão (campo &apos;%2&apos;).</source>
        <translation>%1: the query is not being edited or inserted (field &apos;%2&apos;).</translation>
    </message>
    <message>
        <source>%1: o banco de dados %2 não existe.</source>
        <translation>%1: database %2 does not exist.</translation>
    </message>
    <message>
        <source>%1: o comando não devolve registros para abrir.</source>
        <translation>%1: the statement returns no rows to open.</translation>
    </message>
    <message>
        <source>%1: campo &apos;%2&apos; não encontrado.</source>
        <translation>%1: field &apos;%2&apos; not found.</translation>
    </message>
    <message>
        <source>%1: o campo calculado &apos;%2&apos; deve ser declarado antes de abrir a consulta.</source>
        <translation>%1: calculated field &apos;%2&apos; must be declared before the query is opened.</translation>
    </message>
    <message>
        <source>%1: a localização precisa de um valor por campo.</source>
        <translation>%1: locate needs one value per field.</translation>
    </message>
    <message>
        <source>%1: não é possível alterar uma consulta somente leitura.</source>
        <translation>%1: a read-only query cannot be changed.</translation>
    </message>
    <message>
        <source>%1: não é possível excluir de uma consulta vazia.</source>
        <translation>%1: cannot delete from an empty query.</translation>
    </message>
    <message>
        <source>%1: não há comandos de atualização para gravar as alterações.</source>
        <translation>%1: there are no update statements to save the changes.</translation>
    </message>
    <message>
        <source>%1: o campo &apos;%2&apos; não pode ser alterado durante o cálculo.</source>
        <translation>%1: field &apos;%2&apos; cannot be changed while calculating.</translation>
    </message>
    <message>
        <source>%1: a alteração do registro não foi gravada.</source>
        <translation>%1: the change to the record was not saved.</translation>
    </message>
    <message>
        <source>%1: o registro em edição não pode ser lido novamente.</source>
        <translation>%1: the record being edited cannot be read again.</translation>
    </message>
</context>
<context>
    <name>db::SqlIdentifier</name>
    <message>
        <source>Nome de tabela inválido: %1</source>
        <translation>Invalid table name: %1</translation>
    </message>
    <message>
        <source>Lista de colunas inválida: %1</source>
        <translation>Invalid column list: %1</translation>
    </message>
    <message>
        <source>Nome de coluna inválido: %1</source>
        <translation>Invalid column name: %1</translation>
    </message>
</context>
<context>
    <name>db::StoredProc</name>
    <message>
        <source>&apos;%1&apos; não é um nome de rotina.</source>
        <translation>&apos;%1&apos; is not a routine name.</translation>
    </message>
    <message>
        <source>Nenhuma rotina informada.</source>
        <translation>No routine given.</translation>
    </message>
    <message>
        <source>%1: o banco de dados %2 não existe.</source>
        <translation>%1: database %2 does not exist.</translation>
    </message>
</context>
<context>
    <name>db::UpdateSql</name>
    <message>
        <source>Falha na atualização: o registro foi alterado ou excluído por outro usuário.</source>
        <translation>Update failed: the record was changed or deleted by another user.</translation>
    </message>
    <message>
        <source>%1: o parâmetro &apos;%2&apos; não tem o campo &apos;%3&apos; em %4.</source>
        <translation>%1: parameter &apos;%2&apos; has no field &apos;%3&apos; in %4.</translation>
    </message>
</context>
<context>
    <name>framework::CriteriaModel</name>
    <message>
        <source>CONTENDO</source>
        <translation>CONTAINS</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>IN</translation>
    </message>
    <message>
        <source>DIFERENTE</source>
        <translation>DIFFERENT</translation>
    </message>
    <message>
        <source>ENTRE</source>
        <translation>BETWEEN</translation>
    </message>
    <message>
        <source>FINALIZADO</source>
        <translation>ENDS WITH</translation>
    </message>
    <message>
        <source>IGUAL</source>
        <translation>EQUAL</translation>
    </message>
    <message>
        <source>INICIADO</source>
        <translation>STARTS WITH</translation>
    </message>
    <message>
        <source>MAIOR</source>
        <translation>GREATER</translation>
    </message>
    <message>
        <source>MAIOR IGUAL</source>
        <translation>GREATER OR EQUAL</translation>
    </message>
    <message>
        <source>MENOR</source>
        <translation>LESS</translation>
    </message>
    <message>
        <source>MENOR IGUAL</source>
        <translation>LESS OR EQUAL</translation>
    </message>
    <message>
        <source>NULO</source>
        <translation>NULL</translation>
    </message>
    <message>
        <source>E</source>
        <translation>AND</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>OR</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>framework::DetailGridForm</name>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>Delete the record?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Data changed. Save the record?</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Saves and inserts a new record</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Save and insert a record</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Saves and closes the screen</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Save and close the screen</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Add</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modify</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>%1: o formulário não recebeu a tabela do registro.</source>
        <translation>%1: the form was given no table for the record.</translation>
    </message>
</context>
<context>
    <name>framework::EntryGridForm</name>
    <message>
        <source>Listagem </source>
        <translation>Listing </translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Creates a new record</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Change</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Changes the current record</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Deletes the current record</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Locate</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Locates a record</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Search</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filters the data</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Prints a checking report</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Close the window</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Close the screen</translation>
    </message>
</context>
<context>
    <name>framework::FilterCriterion</name>
    <message>
        <source>Posição %1: texto, nome ou comentário sem fechamento.</source>
        <translation>Position %1: text, name or comment not closed.</translation>
    </message>
    <message>
        <source>Posição %1: parêntese fechado sem abertura.</source>
        <translation>Position %1: closing parenthesis without an opening one.</translation>
    </message>
    <message>
        <source>Posição %1: esperado AND, OR ou o fim do critério.</source>
        <translation>Position %1: AND, OR or the end of the criterion expected.</translation>
    </message>
    <message>
        <source>Posição %1: esperado &quot;%2&quot;.</source>
        <translation>Position %1: &quot;%2&quot; expected.</translation>
    </message>
    <message>
        <source>Posição %1: parênteses aninhados demais.</source>
        <translation>Position %1: too many nested parentheses.</translation>
    </message>
    <message>
        <source>Posição %1: falta fechar o parêntese aberto na posição %2.</source>
        <translation>Position %1: the parenthesis opened at position %2 is not closed.</translation>
    </message>
    <message>
        <source>Posição %1: o padrão de LIKE deve ser um texto entre aspas simples.</source>
        <translation>Position %1: the LIKE pattern must be a text in single quotes.</translation>
    </message>
    <message>
        <source>Posição %1: esperado um operador (=, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;=, LIKE, BETWEEN, IN ou IS NULL).</source>
        <translation>Position %1: an operator expected (=, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;=, LIKE, BETWEEN, IN or IS NULL).</translation>
    </message>
    <message>
        <source>Posição %1: esperado o nome de um campo.</source>
        <translation>Position %1: a field name expected.</translation>
    </message>
    <message>
        <source>Posição %1: o campo %2 não está entre os campos disponíveis.</source>
        <translation>Position %1: the field %2 is not among the available fields.</translation>
    </message>
    <message>
        <source>Posição %1: escreva os textos entre aspas simples.</source>
        <translation>Position %1: write texts in single quotes.</translation>
    </message>
    <message>
        <source>Posição %1: escreva a data entre aspas simples.</source>
        <translation>Position %1: write the date in single quotes.</translation>
    </message>
    <message>
        <source>Posição %1: formato de data não aceito; use &apos;DD-MM-YYYY&apos;.</source>
        <translation>Position %1: date format not accepted; use &apos;DD-MM-YYYY&apos;.</translation>
    </message>
    <message>
        <source>Posição %1: esperado um valor: um texto entre aspas simples, um número ou TO_DATE(&apos;DD/MM/AAAA&apos;, &apos;DD-MM-YYYY&apos;).</source>
        <translation>Position %1: a value expected: a text in single quotes, a number or TO_DATE(&apos;DD/MM/YYYY&apos;, &apos;DD-MM-YYYY&apos;).</translation>
    </message>
    <message>
        <source>Posição %1: o campo %2 não é uma data.</source>
        <translation>Position %1: the field %2 is not a date.</translation>
    </message>
    <message>
        <source>Posição %1: %2 não é um número.</source>
        <translation>Position %1: %2 is not a number.</translation>
    </message>
    <message>
        <source>Posição %1: %2 não é uma data válida (DD/MM/AAAA).</source>
        <translation>Position %1: %2 is not a valid date (DD/MM/YYYY).</translation>
    </message>
    <message>
        <source>Linha %1: informe os valores da lista separados por vírgula.</source>
        <translation>Line %1: give the list&apos;s values separated by commas.</translation>
    </message>
    <message>
        <source>Linha %1: conector %2 desconhecido.</source>
        <translation>Line %1: unknown connector %2.</translation>
    </message>
    <message>
        <source>Linha %1: o campo %2 não está entre os campos disponíveis.</source>
        <translation>Line %1: the field %2 is not among the available fields.</translation>
    </message>
    <message>
        <source>Linha %1: %2 não é um número.</source>
        <translation>Line %1: %2 is not a number.</translation>
    </message>
    <message>
        <source>Linha %1: %2 não é uma data válida (DD/MM/AAAA).</source>
        <translation>Line %1: %2 is not a valid date (DD/MM/YYYY).</translation>
    </message>
    <message>
        <source>Linha %1: operador %2 desconhecido.</source>
        <translation>Line %1: unknown operator %2.</translation>
    </message>
    <message>
        <source>Campo de classificação desconhecido: %1.</source>
        <translation>Unknown sort field: %1.</translation>
    </message>
</context>
<context>
    <name>framework::Predicado</name>
    <message>
        <source>Número Inválido!</source>
        <translation>Invalid Number!</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>Invalid Date!
<byte value="xd"/>Valid format : DD/MM/YYYY</translation>
    </message>
</context>
<context>
    <name>framework::SearchDialog</name>
    <message>
        <source>Pesquisa </source>
        <translation>Search </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>framework::WrappedSearch</name>
    <message>
        <source>%1: o marcador %2 não está no comando.</source>
        <translation>%1: the marker %2 is not in the statement.</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Upper case</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>&amp;Lower case</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Exact</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Containing</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Starting</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Ending</translation>
    </message>
</context>
<context>
    <name>freightcard::Messages</name>
    <message>
        <source>serviço de cartão de frete</source>
        <translation>freight card service</translation>
    </message>
    <message>
        <source>A resposta do %1 não é a resposta da operação execute.</source>
        <translation>The response from the %1 is not the response of the execute operation.</translation>
    </message>
</context>
<context>
    <name>freightcard::TReturnPamCard</name>
    <message>
        <source>O código de resultado do %1 não é um número inteiro: &quot;%2&quot;.</source>
        <translation>The result code from the %1 is not a whole number: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A resposta do %1 tem %2 par(es) e não traz o %3º par esperado.</source>
        <translation>The response from the %1 has %2 pair(s) and does not include the expected pair number %3.</translation>
    </message>
    <message>
        <source>A resposta do %1 não traz a chave &quot;%2&quot;.</source>
        <translation>The response from the %1 does not include the key &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>freightcard::WSTransacional</name>
    <message>
        <source>%1 do %2 não está configurado. Informe-o em %3.</source>
        <translation>%1 of the %2 is not configured. Set it in %3.</translation>
    </message>
    <message>
        <source>A descrição do %1 em %2 não traz o serviço %3 com o seu endereço.</source>
        <translation>The description of the %1 at %2 does not include the service %3 with its address.</translation>
    </message>
    <message>
        <source>O endereço</source>
        <translation>The address</translation>
    </message>
    <message>
        <source>O namespace</source>
        <translation>The namespace</translation>
    </message>
    <message>
        <source>O endereço da descrição (WSDL)</source>
        <translation>The description address (WSDL)</translation>
    </message>
    <message>
        <source>O namespace do %1 (&quot;%2&quot;) não é um URI válido. Corrija %3.</source>
        <translation>The namespace of the %1 (&quot;%2&quot;) is not a valid URI. Correct %3.</translation>
    </message>
    <message>
        <source>A descrição do %1 em %2 traz um namespace que não é um URI válido.</source>
        <translation>The description of the %1 at %2 has a namespace that is not a valid URI.</translation>
    </message>
    <message>
        <source>A descrição do %1 em %2 indica um endereço que não será usado. %3</source>
        <translation>The description of the %1 at %2 names an address that will not be used. %3</translation>
    </message>
</context>
<context>
    <name>net::ChannelSettings</name>
    <message>
        <source>O tempo limite do %1 (&quot;%2&quot;) não é um número inteiro de segundos de 1 a %3. Corrija %4.</source>
        <translation>The timeout of the %1 (&quot;%2&quot;) is not a whole number of seconds from 1 to %3. Correct %4.</translation>
    </message>
    <message>
        <source>O tamanho máximo da resposta do %1 (&quot;%2&quot;) não é um número inteiro de KB de 1 a %3. Corrija %4.</source>
        <translation>The maximum response size of the %1 (&quot;%2&quot;) is not a whole number of KB from 1 to %3. Correct %4.</translation>
    </message>
</context>
<context>
    <name>net::Endpoint</name>
    <message>
        <source>O endereço do %1 não está configurado ou não é válido.</source>
        <translation>The address of the %1 is not configured or is not valid.</translation>
    </message>
    <message>
        <source>O endereço do %1 (%2) não é um endereço http ou https.</source>
        <translation>The address of the %1 (%2) is not an http or https address.</translation>
    </message>
    <message>
        <source>O endereço do %1 não pode conter usuário ou senha: use as configurações próprias.</source>
        <translation>The address of the %1 cannot contain a user or password: use the settings meant for them.</translation>
    </message>
    <message>
        <source>O endereço do %1 (%2) precisa usar https: só um endereço desta máquina pode usar http.</source>
        <translation>The address of the %1 (%2) must use https: only an address on this machine may use http.</translation>
    </message>
</context>
<context>
    <name>net::HttpChannel</name>
    <message>
        <source>1 segundo</source>
        <translation>1 second</translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation>%1 seconds</translation>
    </message>
    <message>
        <source>O %1 não respondeu em %2 (%3).</source>
        <translation>The %1 did not answer within %2 (%3).</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao %1 em %2: a conexão foi recusada.</source>
        <translation>Could not connect to the %1 at %2: the connection was refused.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao %1: o servidor de %2 não foi encontrado.</source>
        <translation>Could not connect to the %1: the server of %2 was not found.</translation>
    </message>
    <message>
        <source>Falha na comunicação com o %1 em %2: %3</source>
        <translation>Communication with the %1 at %2 failed: %3</translation>
    </message>
    <message>
        <source>O %1 em %2 fechou a conexão sem responder.</source>
        <translation>The %1 at %2 closed the connection without answering.</translation>
    </message>
    <message>
        <source>O %1 respondeu com o erro HTTP %2 ao ler %3.</source>
        <translation>The %1 answered with HTTP error %2 while reading %3.</translation>
    </message>
    <message>
        <source>O método do pedido ao %1 não é válido.</source>
        <translation>The method of the request to the %1 is not valid.</translation>
    </message>
    <message>
        <source>O cabeçalho &quot;%1&quot; do pedido ao %2 não é válido.</source>
        <translation>The header &quot;%1&quot; of the request to the %2 is not valid.</translation>
    </message>
    <message>
        <source>Os cabeçalhos da resposta do %1 em %2 passam de %3 KB.</source>
        <translation>The headers of the response from the %1 at %2 exceed %3 KB.</translation>
    </message>
    <message>
        <source>A resposta do %1 passa do tamanho máximo de %2 KB.</source>
        <translation>The response from the %1 exceeds the maximum size of %2 KB.</translation>
    </message>
    <message>
        <source>A resposta do %1 em %2 não é uma resposta HTTP válida.</source>
        <translation>The response from the %1 at %2 is not a valid HTTP response.</translation>
    </message>
    <message>
        <source>A resposta do %1 em %2 veio compactada (%3), o que não foi pedido.</source>
        <translation>The response from the %1 at %2 came compressed (%3), which was not requested.</translation>
    </message>
    <message>
        <source>A resposta do %1 em %2 chegou incompleta: a conexão foi fechada antes do fim.</source>
        <translation>The response from the %1 at %2 arrived incomplete: the connection was closed before the end.</translation>
    </message>
    <message>
        <source>nenhum destino</source>
        <translation>no destination</translation>
    </message>
    <message>
        <source>O %1 em %2 redirecionou o pedido (HTTP %3) para %4. Redirecionamentos não são seguidos: configure o endereço final do serviço.</source>
        <translation>The %1 at %2 redirected the request (HTTP %3) to %4. Redirects are not followed: configure the final address of the service.</translation>
    </message>
</context>
<context>
    <name>net::SoapChannel</name>
    <message>
        <source>O %1 respondeu com o erro HTTP %2.</source>
        <translation>The %1 answered with HTTP error %2.</translation>
    </message>
</context>
<context>
    <name>net::SoapEncoding</name>
    <message>
        <source>A resposta do %1 cresce além do limite ao seguir as suas referências.</source>
        <translation>The response from the %1 grows past the limit when its references are followed.</translation>
    </message>
    <message>
        <source>A resposta do %1 traz uma referência externa (&quot;%2&quot;), que não é seguida.</source>
        <translation>The response from the %1 carries an external reference (&quot;%2&quot;), which is not followed.</translation>
    </message>
    <message>
        <source>A resposta do %1 refere-se ao elemento &quot;%2&quot;, que ela não traz.</source>
        <translation>The response from the %1 refers to the element &quot;%2&quot;, which it does not carry.</translation>
    </message>
    <message>
        <source>A resposta do %1 traz uma referência circular (&quot;%2&quot;).</source>
        <translation>The response from the %1 carries a circular reference (&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>A resposta do %1 veio sem conteúdo.</source>
        <translation>The response from the %1 had no content.</translation>
    </message>
</context>
<context>
    <name>net::SoapEnvelope</name>
    <message>
        <source>sem descrição</source>
        <translation>no description</translation>
    </message>
    <message>
        <source>O %1 devolveu um erro: %2</source>
        <translation>The %1 returned an error: %2</translation>
    </message>
    <message>
        <source>A resposta do %1 não é uma mensagem SOAP.</source>
        <translation>The response from the %1 is not a SOAP message.</translation>
    </message>
    <message>
        <source>A resposta do %1 veio sem conteúdo.</source>
        <translation>The response from the %1 had no content.</translation>
    </message>
    <message>
        <source>O namespace do %1 (&quot;%2&quot;) não é um URI válido.</source>
        <translation>The namespace of the %1 (&quot;%2&quot;) is not a valid URI.</translation>
    </message>
</context>
<context>
    <name>net::Tls</name>
    <message>
        <source>Não foi possível ler as autoridades certificadoras do %1 em %2.</source>
        <translation>Could not read the certificate authorities of the %1 from %2.</translation>
    </message>
    <message>
        <source>Não foi possível ler o certificado do %1 em %2.</source>
        <translation>Could not read the certificate of the %1 from %2.</translation>
    </message>
    <message>
        <source>Não foi possível ler a chave privada do certificado do %1 em %2.</source>
        <translation>Could not read the private key of the certificate of the %1 from %2.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o certificado do servidor não foi aceito (%3).</source>
        <translation>Could not establish a secure connection with the %1 at %2: the server certificate was not accepted (%3).</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o servidor não aceita as versões do protocolo TLS que este sistema usa (%3).</source>
        <translation>Could not establish a secure connection with the %1 at %2: the server does not accept the TLS protocol versions this system uses (%3).</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o servidor não respondeu com TLS; confira se o endereço deve mesmo ser https (%3).</source>
        <translation>Could not establish a secure connection with the %1 at %2: the server did not answer with TLS; check whether the address should really be https (%3).</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o servidor recusou o certificado deste cliente ou exige um (%3).</source>
        <translation>Could not establish a secure connection with the %1 at %2: the server refused this client&apos;s certificate or requires one (%3).</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: a negociação TLS falhou (%3).</source>
        <translation>Could not establish a secure connection with the %1 at %2: the TLS handshake failed (%3).</translation>
    </message>
</context>
<context>
    <name>net::XmlTree</name>
    <message>
        <source>A resposta do %1 não é um XML válido (%2).</source>
        <translation>The response from the %1 is not valid XML (%2).</translation>
    </message>
    <message>
        <source>declaração de tipo de documento não é aceita</source>
        <translation>document type declarations are not accepted</translation>
    </message>
    <message>
        <source>aninhamento profundo demais</source>
        <translation>nesting too deep</translation>
    </message>
    <message>
        <source>linha %1, coluna %2: %3</source>
        <translation>line %1, column %2: %3</translation>
    </message>
    <message>
        <source>documento vazio</source>
        <translation>empty document</translation>
    </message>
    <message>
        <source>A resposta do %1 não pôde ser lida dentro do tempo limite.</source>
        <translation>The response from the %1 could not be read within the timeout.</translation>
    </message>
    <message>
        <source>elementos demais</source>
        <translation>too many elements</translation>
    </message>
    <message>
        <source>atributos demais em um elemento</source>
        <translation>too many attributes on one element</translation>
    </message>
    <message>
        <source>atributos demais</source>
        <translation>too many attributes</translation>
    </message>
    <message>
        <source>codificação não aceita; use UTF-8</source>
        <translation>encoding not accepted; use UTF-8</translation>
    </message>
    <message>
        <source>nome de elemento longo demais</source>
        <translation>element name too long</translation>
    </message>
    <message>
        <source>marca longa demais</source>
        <translation>tag too long</translation>
    </message>
</context>
<context>
    <name>postalcode::CepMessages</name>
    <message>
        <source>serviço de CEP</source>
        <translation>postal code service</translation>
    </message>
    <message>
        <source>A resposta do %1 não é a da operação %2 (veio &quot;%3&quot;).</source>
        <translation>The response from the %1 is not that of the operation %2 (it was &quot;%3&quot;).</translation>
    </message>
</context>
<context>
    <name>postalcode::CepSettings</name>
    <message>
        <source>O endereço do %1 não está configurado. Informe-o em %2.</source>
        <translation>The address of the %1 is not configured. Set it in %2.</translation>
    </message>
    <message>
        <source>A chave de acesso do %1 não está configurada. Informe-a em %2.</source>
        <translation>The access key of the %1 is not configured. Set it in %2.</translation>
    </message>
</context>
<context>
    <name>registry::ConsultaEDoc</name>
    <message>
        <source>Parametros NFE não configurado para a empresa</source>
        <translation>NFE parameters not configured for the company</translation>
    </message>
    <message>
        <source>Erro desconhecido</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>registry::EdocGateway</name>
    <message>
        <source>serviço eDoc</source>
        <translation>eDoc service</translation>
    </message>
</context>
<context>
    <name>report::ReportPreview</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Primeira</source>
        <translation>First</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Last</translation>
    </message>
    <message>
        <source>Aumentar</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Diminuir</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Whole page</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>ui::DataGrid</name>
    <message>
        <source>&lt;Sem dados para exibir&gt;</source>
        <translation>&lt;No data to display&gt;</translation>
    </message>
</context>
</TS>
