<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="pt_BR">
<context>
    <name>AbreAnexo</name>
    <message>
        <source>O nome do arquivo anexo não é válido: &quot;%1&quot;.</source>
        <translation>El nombre del archivo adjunto no es válido: &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1: %2</source>
        <translation>No se pudo grabar el archivo %1: %2</translation>
    </message>
    <message>
        <source>Não foi possível abrir o arquivo %1.</source>
        <translation>No se pudo abrir el archivo %1.</translation>
    </message>
</context>
<context>
    <name>Comum</name>
    <message>
        <source>Categoria não cadastrada!</source>
        <translation>¡Categoría no registrada!</translation>
    </message>
    <message>
        <source>Atenção! Esta categoria está desativada!</source>
        <translation>¡Atención! ¡Esta categoría está desactivada!</translation>
    </message>
    <message>
        <source>A pasta temporária %1 pertence a outro usuário.</source>
        <translation>La carpeta temporal %1 pertenece a otro usuario.</translation>
    </message>
    <message>
        <source>Não foi possível gravar as preferências em %1: %2</source>
        <translation>No fue posible grabar las preferencias en %1: %2</translation>
    </message>
    <message>
        <source>Sequence %1 não existe!</source>
        <translation>¡La secuencia %1 no existe!</translation>
    </message>
</context>
<context>
    <name>ErrorGuard</name>
    <message>
        <source>Erro desconhecido</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>FornecedorSubForm</name>
    <message>
        <source>Deseja gravar os dados?</source>
        <translation>¿Desea grabar los datos?</translation>
    </message>
</context>
<context>
    <name>MessageService</name>
    <message>
        <source>Atenção</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Informação</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Aviso</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Erro</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirmação</source>
        <translation>Confirmación</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>&amp;Sim</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;Não</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Data/hora do servidor é muito diferente do computador local.</source>
        <translation>La fecha/hora del servidor es muy diferente de la del equipo local.</translation>
    </message>
</context>
<context>
    <name>ModuleSettings</name>
    <message>
        <source>%1, ou a chave %2 do grupo [%3] de %4</source>
        <translation>%1, o la clave %2 del grupo [%3] de %4</translation>
    </message>
</context>
<context>
    <name>OrdenarPorTitulo</name>
    <message>
        <source>Erro no filtro!</source>
        <translation>¡Error en el filtro!</translation>
    </message>
</context>
<context>
    <name>RelatorioInconsistencias</name>
    <message>
        <source>Relação Inconsistências Contabilização</source>
        <translation>Relación de Inconsistencias de Contabilización</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Período:</source>
        <translation>Período:</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Chave</source>
        <translation>Clave</translation>
    </message>
    <message>
        <source>Espécie</source>
        <translation>Especie</translation>
    </message>
    <message>
        <source>Documento</source>
        <translation>Documento</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Kavra - Sistemas Corporativos - RB</source>
        <translation>Kavra - Sistemas Corporativos - RB</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Pag.:</source>
        <translation>Pág.:</translation>
    </message>
</context>
<context>
    <name>ReportOutput</name>
    <message>
        <source>Não foi possível imprimir o relatório.</source>
        <translation>No fue posible imprimir el informe.</translation>
    </message>
    <message>
        <source>Não há impressora instalada. Deseja salvar o relatório em um arquivo PDF?</source>
        <translation>No hay ninguna impresora instalada. ¿Desea guardar el informe en un archivo PDF?</translation>
    </message>
    <message>
        <source>Relatório</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>Arquivos PDF (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Não foi possível gravar o arquivo %1.</source>
        <translation>No fue posible grabar el archivo %1.</translation>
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
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TF_Aprovar_Compra_Detalhe_Novo_Item</name>
    <message>
        <source>Detalhes do Item</source>
        <translation>Detalles del Ítem</translation>
    </message>
    <message>
        <source>Mateiral</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Unitário</source>
        <translation>Unitario</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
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
        <translation>Aprobación de Compra</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;Todos&gt;</translation>
    </message>
    <message>
        <source>OBSERVAÇÃO: </source>
        <translation>OBSERVACIÓN: </translation>
    </message>
    <message>
        <source>Usuário não permitido a usar este programa</source>
        <translation>Usuario no permitido para usar este programa</translation>
    </message>
    <message>
        <source>Emissão</source>
        <translation>Emisión</translation>
    </message>
    <message>
        <source>Processo Compra</source>
        <translation>Proceso de Compra</translation>
    </message>
    <message>
        <source>Ordem Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Qtde</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Und</source>
        <translation>Und</translation>
    </message>
    <message>
        <source>Unitário</source>
        <translation>Unitario</translation>
    </message>
    <message>
        <source>Total Desconto</source>
        <translation>Total Descuento</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Estoque</source>
        <translation>Existencia</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>S.C.</source>
        <translation>S.C.</translation>
    </message>
    <message>
        <source>Solicitante</source>
        <translation>Solicitante</translation>
    </message>
    <message>
        <source>Autorizante</source>
        <translation>Autorizante</translation>
    </message>
    <message>
        <source>Objeto de Custo</source>
        <translation>Objeto de Costo</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>&amp;Empresa</source>
        <translation>&amp;Empresa</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Valor Total</source>
        <translation>Valor Total</translation>
    </message>
    <message>
        <source>Moeda</source>
        <translation>Moneda</translation>
    </message>
    <message>
        <source>Aprovações</source>
        <translation>Aprobaciones</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>SubTotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Frete</source>
        <translation>Flete</translation>
    </message>
    <message>
        <source>IPI</source>
        <translation>IPI</translation>
    </message>
    <message>
        <source>Descontos</source>
        <translation>Descuentos</translation>
    </message>
    <message>
        <source>Acréscimos</source>
        <translation>Recargos</translation>
    </message>
    <message>
        <source>Nro. Ordem Compra</source>
        <translation>Nro. Orden de Compra</translation>
    </message>
    <message>
        <source>&amp;Detalhes</source>
        <translation>&amp;Detalles</translation>
    </message>
    <message>
        <source>&amp;Legenda</source>
        <translation>&amp;Leyenda</translation>
    </message>
    <message>
        <source>Últimas &amp;Compras</source>
        <translation>Últimas &amp;Compras</translation>
    </message>
    <message>
        <source>&amp;Formas Pagamento</source>
        <translation>&amp;Formas de Pago</translation>
    </message>
    <message>
        <source> Ordens de Compra </source>
        <translation> Órdenes de Compra </translation>
    </message>
    <message>
        <source>&amp;Aprovar</source>
        <translation>&amp;Aprobar</translation>
    </message>
    <message>
        <source>Aprova compra</source>
        <translation>Aprueba la compra</translation>
    </message>
    <message>
        <source>&amp;Não Aprovar</source>
        <translation>&amp;No Aprobar</translation>
    </message>
    <message>
        <source>Não aprova compra</source>
        <translation>No aprueba la compra</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Ítems</translation>
    </message>
    <message>
        <source>Exibir &amp;Cotação</source>
        <translation>Mostrar &amp;Cotización</translation>
    </message>
    <message>
        <source>Exibe cotação</source>
        <translation>Muestra la cotización</translation>
    </message>
    <message>
        <source>Não Aprovar</source>
        <translation>No Aprobar</translation>
    </message>
    <message>
        <source>A&amp;provar</source>
        <translation>A&amp;probar</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Solicitação</source>
        <translation>Solicitud</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
</context>
<context>
    <name>TF_Aprovar_Compra_Detalhes_Pagamento</name>
    <message>
        <source>Formas Pagamento</source>
        <translation>Formas de Pago</translation>
    </message>
    <message>
        <source>Forma Pagamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Percentual</source>
        <translation>Porcentaje</translation>
    </message>
</context>
<context>
    <name>TF_Aprovar_Compra_Legenda</name>
    <message>
        <source>Aguardando Aprovação</source>
        <translation>Esperando Aprobación</translation>
    </message>
    <message>
        <source>Em Aprovação</source>
        <translation>En Aprobación</translation>
    </message>
    <message>
        <source>Em Aprovação com Itens Não Aprovado</source>
        <translation>En Aprobación con Ítems No Aprobados</translation>
    </message>
    <message>
        <source>Não Aprovado</source>
        <translation>No Aprobado</translation>
    </message>
    <message>
        <source>Aprovado</source>
        <translation>Aprobado</translation>
    </message>
    <message>
        <source>Legenda</source>
        <translation>Leyenda</translation>
    </message>
    <message>
        <source>Ordem de Compra</source>
        <translation>Orden de Compra</translation>
    </message>
    <message>
        <source>Itens da Compra</source>
        <translation>Ítems de la Compra</translation>
    </message>
</context>
<context>
    <name>TF_CEP</name>
    <message>
        <source>Pesquisa CEP</source>
        <translation>Búsqueda de código postal</translation>
    </message>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Município</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Limitar ao máximo</source>
        <translation>Limitar a un máximo de</translation>
    </message>
    <message>
        <source>Resultados</source>
        <translation>resultados</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Endereco</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Municipio</source>
        <translation>Municipio</translation>
    </message>
    <message>
        <source>Erro desconhecido</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>TF_CepCadastro</name>
    <message>
        <source>Cep</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Logradouro</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
</context>
<context>
    <name>TF_CepCadastroDetalhe</name>
    <message>
        <source>Detalhes Cep</source>
        <translation>Detalles del código postal</translation>
    </message>
    <message>
        <source>Cep</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Logradouro</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Pesquisa a cidade (F3)</source>
        <translation>Busca la ciudad (F3)</translation>
    </message>
</context>
<context>
    <name>TF_ConsultaPreCadastroEntidade</name>
    <message>
        <source>Falha ao efetivar Pré Cadastro de Cliente.</source>
        <translation>Error al efectivar el Pre Registro de Cliente.</translation>
    </message>
    <message>
        <source>ATENÇÃO! Somente poderá ser cancelado um Pré Cadastro que esteja com a situação Pendente. Por favor verifique.</source>
        <translation>¡ATENCIÓN! Solo se puede cancelar un Pre Registro con la situación Pendiente. Por favor verifique.</translation>
    </message>
    <message>
        <source>Consulta Pré Cadastro de Clientes</source>
        <translation>Consulta de Pre Registros de Clientes</translation>
    </message>
    <message>
        <source>&amp;Campo</source>
        <translation>&amp;Campo</translation>
    </message>
    <message>
        <source>&amp;Operador</source>
        <translation>&amp;Operador</translation>
    </message>
    <message>
        <source>Co&amp;nteúdo</source>
        <translation>Co&amp;ntenido</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <source>Localizar Registros</source>
        <translation>Localizar Registros</translation>
    </message>
    <message>
        <source>&amp;Efetivar</source>
        <translation>&amp;Efectivar</translation>
    </message>
    <message>
        <source>Efetivar Pré Cadastro de Cliente</source>
        <translation>Efectivar Pre Registro de Cliente</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancelar Pré Cadastro de Cliente </source>
        <translation>Cancelar Pre Registro de Cliente </translation>
    </message>
    <message>
        <source>Pré Cadastro</source>
        <translation>Pre Registro</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Nombre de Fantasía</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>Inscripción Estatal</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Usuário Pré Cad.</source>
        <translation>Usuario Pre Reg.</translation>
    </message>
    <message>
        <source>Usuário Criação</source>
        <translation>Usuario Creación</translation>
    </message>
    <message>
        <source>Data Efetivação</source>
        <translation>Fecha Efectivación</translation>
    </message>
    <message>
        <source>Data Cancelamento</source>
        <translation>Fecha Cancelación</translation>
    </message>
</context>
<context>
    <name>TF_Cotacao_Novo</name>
    <message>
        <source>Vencedor</source>
        <translation>Ganador</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Marca</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Quantidade</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Prazo de Entrega</source>
        <translation>Plazo de Entrega</translation>
    </message>
    <message>
        <source>Valor Unitário</source>
        <translation>Valor Unitario</translation>
    </message>
    <message>
        <source>Valor do Frete</source>
        <translation>Valor del Flete</translation>
    </message>
    <message>
        <source>Percentual IPI</source>
        <translation>Porcentaje IPI</translation>
    </message>
    <message>
        <source>Forma de Pagamento</source>
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Nombre Comercial</translation>
    </message>
    <message>
        <source>Nome Vendedor</source>
        <translation>Nombre del Vendedor</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Fone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Justificativa</source>
        <translation>Justificación</translation>
    </message>
    <message>
        <source>Cotação</source>
        <translation>Cotización</translation>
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
        <translation>¡Entidad %1 no encontrada en el Registro de Entidades!</translation>
    </message>
    <message>
        <source>Deseja excluir a entidade &quot;%1&quot; (código %2)?</source>
        <translation>¿Desea eliminar la entidad &quot;%1&quot; (código %2)?</translation>
    </message>
    <message>
        <source>A entidade &quot;%1&quot; não pode ser excluída porque está relacionada a outras informações no sistema.</source>
        <translation>La entidad &quot;%1&quot; no puede ser eliminada porque está relacionada con otras informaciones del sistema.</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>&amp;Campo</source>
        <translation>&amp;Campo</translation>
    </message>
    <message>
        <source>&amp;Operador</source>
        <translation>&amp;Operador</translation>
    </message>
    <message>
        <source>Co&amp;nteúdo</source>
        <translation>Co&amp;ntenido</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Terminado</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Assessor Pecuário</source>
        <translation>Asesor Ganadero</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Funcionario</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <source>Cooperado</source>
        <translation>Cooperado</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>Todas</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Ativas</source>
        <translation>Activas</translation>
    </message>
    <message>
        <source>Inativas</source>
        <translation>Inactivas</translation>
    </message>
    <message>
        <source>&amp;Pré Cadastros</source>
        <translation>&amp;Pre Registros</translation>
    </message>
    <message>
        <source>Consulta os Pré Cadastros Pendentes</source>
        <translation>Consulta los Pre Registros Pendientes</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Nome Fantasia</source>
        <translation>Nombre de Fantasía</translation>
    </message>
    <message>
        <source>CPF / CNPJ</source>
        <translation>CPF / CNPJ</translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>Inscripción Estatal</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Cliente_EnderecoR</name>
    <message>
        <source>Entidade - Clientes com mesmo endereço</source>
        <translation>Entidad - Clientes con la misma dirección</translation>
    </message>
    <message>
        <source>Atenção, clientes cadastrados com o mesmo endereço!</source>
        <translation>¡Atención, clientes registrados con la misma dirección!</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>CNPJ</source>
        <translation>CNPJ</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Data Cadastro</source>
        <translation>Fecha de registro</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Detalhe</name>
    <message>
        <source>O campo CPF/CNPJ não pode ser nulo.</source>
        <translation>El campo CPF/CNPJ no puede ser nulo.</translation>
    </message>
    <message>
        <source>Erro durante a gravação dos dados.<byte value="xd"/></source>
        <translation>Error al grabar los datos.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Usuário sem Permissão para efetuar manutenção dos Agentes de Vendas! Verificar com o Administrador do Sistema as permissões no cadastro de Funcionário!</source>
        <translation>¡Usuario sin permiso para mantener los Agentes de Ventas! ¡Verifique con el Administrador del Sistema los permisos en el registro de Funcionario!</translation>
    </message>
    <message>
        <source>Problemas ao confirmar as alterações no Banco.<byte value="xd"/>As alterações foram descartadas.</source>
        <translation>Problemas al confirmar los cambios en la Base de Datos.<byte value="xd"/>Los cambios fueron descartados.</translation>
    </message>
    <message>
        <source>.:: Advertência ::.</source>
        <translation>.:: Advertencia ::.</translation>
    </message>
    <message>
        <source>CEP não encontrado!</source>
        <translation>¡CEP no encontrado!</translation>
    </message>
    <message>
        <source>Atenção! Usuário sem permissão para Ativar Entidade! Verifique! </source>
        <translation>¡Atención! ¡Usuario sin permiso para Activar Entidad! ¡Verifique! </translation>
    </message>
    <message>
        <source>Atenção! Usuário sem permissão para Inativar Entidade! Verifique! </source>
        <translation>¡Atención! ¡Usuario sin permiso para Inactivar Entidad! ¡Verifique! </translation>
    </message>
    <message>
        <source>Entidade Ativada com Sucesso!</source>
        <translation>¡Entidad Activada con Éxito!</translation>
    </message>
    <message>
        <source>Entidade Inativada com Sucesso!</source>
        <translation>¡Entidad Inactivada con Éxito!</translation>
    </message>
    <message>
        <source>&amp;Inativar</source>
        <translation>&amp;Inactivar</translation>
    </message>
    <message>
        <source>&amp;Ativar</source>
        <translation>&amp;Activar</translation>
    </message>
    <message>
        <source>É necessário informar ao menos um Email do tipo Faturamento na Aba Email para esta Entidade!</source>
        <translation>¡Es necesario informar al menos un Email del tipo Facturación en la pestaña Email para esta Entidad!</translation>
    </message>
    <message>
        <source>É necessario relacionar o novo registro a um Tipo de Entidade!</source>
        <translation>¡Es necesario relacionar el nuevo registro con un Tipo de Entidad!</translation>
    </message>
    <message>
        <source>Deseja gravar os dados?</source>
        <translation>¿Desea grabar los datos?</translation>
    </message>
    <message>
        <source>É necessário inserir ao menos um telefone na aba &quot;Telefones&quot;, por favor verifique! </source>
        <translation>¡Es necesario insertar al menos un teléfono en la pestaña &quot;Teléfonos&quot;, por favor verifique! </translation>
    </message>
    <message>
        <source>Entidade Detalhe</source>
        <translation>Entidad Detalle</translation>
    </message>
    <message>
        <source>Abre uma nona entidade</source>
        <translation>Abre una nueva entidad</translation>
    </message>
    <message>
        <source>Grava os dados da entidade atual</source>
        <translation>Graba los datos de la entidad actual</translation>
    </message>
    <message>
        <source>Fecha o formulário de detalhe</source>
        <translation>Cierra el formulario de detalle</translation>
    </message>
    <message>
        <source>&amp;Histórico</source>
        <translation>&amp;Historial</translation>
    </message>
    <message>
        <source>Histórico de alterações</source>
        <translation>Historial de cambios</translation>
    </message>
    <message>
        <source>Ativar/Inativar Entidade</source>
        <translation>Activar/Inactivar Entidad</translation>
    </message>
    <message>
        <source>ENTIDADE INATIVADA</source>
        <translation>ENTIDAD INACTIVADA</translation>
    </message>
    <message>
        <source>Dados</source>
        <translation>Datos</translation>
    </message>
    <message>
        <source>E&amp;mail</source>
        <translation>E&amp;mail</translation>
    </message>
    <message>
        <source>&amp;Telefones</source>
        <translation>&amp;Teléfonos</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Persona Jurídica</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Persona Física</translation>
    </message>
    <message>
        <source>Exterior</source>
        <translation>Exterior</translation>
    </message>
    <message>
        <source>Entidade</source>
        <translation>Entidad</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>RG</source>
        <translation>RG</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Nome de Fantasia</source>
        <translation>Nombre de Fantasía</translation>
    </message>
    <message>
        <source>Endereço/Número</source>
        <translation>Dirección/Número</translation>
    </message>
    <message>
        <source>Complemento</source>
        <translation>Complemento</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>País</source>
        <translation>País</translation>
    </message>
    <message>
        <source>E-Mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Caixa Postal</source>
        <translation>Casilla Postal</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>FAX</source>
        <translation>FAX</translation>
    </message>
    <message>
        <source>Celular</source>
        <translation>Celular</translation>
    </message>
    <message>
        <source>Inscrição Estadual</source>
        <translation>Inscripción Estatal</translation>
    </message>
    <message>
        <source>Inscr. Municipal</source>
        <translation>Inscr. Municipal</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Contato</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>Código Integração</source>
        <translation>Código Integración</translation>
    </message>
    <message>
        <source> Cadastro</source>
        <translation> Registro</translation>
    </message>
    <message>
        <source>Data Nascimento</source>
        <translation>Fecha Nacimiento</translation>
    </message>
    <message>
        <source>Pesquisa CPF/CNPJ existente</source>
        <translation>Busca CPF/CNPJ existente</translation>
    </message>
    <message>
        <source>Cadastrar Cep</source>
        <translation>Registrar Código postal</translation>
    </message>
    <message>
        <source>Doc. Temporário</source>
        <translation>Doc. Temporal</translation>
    </message>
    <message>
        <source>Dados Adicionais</source>
        <translation>Datos Adicionales</translation>
    </message>
    <message>
        <source>Obter dados na SEFAZ e atualizar</source>
        <translation>Obtener datos en la SEFAZ y actualizar</translation>
    </message>
    <message>
        <source>Optante Simples Nacional</source>
        <translation>Optante Simples Nacional</translation>
    </message>
    <message>
        <source>Não contribuinte de ICMS</source>
        <translation>No contribuyente de ICMS</translation>
    </message>
    <message>
        <source>Parte Relacionada</source>
        <translation>Parte Relacionada</translation>
    </message>
    <message>
        <source>Regime Especial</source>
        <translation>Régimen Especial</translation>
    </message>
    <message>
        <source>Tipos da Entidade</source>
        <translation>Tipos de la Entidad</translation>
    </message>
    <message>
        <source>Assessor Pecuário</source>
        <translation>Asesor Ganadero</translation>
    </message>
    <message>
        <source>Cliente</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Funcionário</source>
        <translation>Funcionario</translation>
    </message>
    <message>
        <source>Pecuarista</source>
        <translation>Ganadero</translation>
    </message>
    <message>
        <source>Agente</source>
        <translation>Agente</translation>
    </message>
    <message>
        <source>Transportadora</source>
        <translation>Transportista</translation>
    </message>
    <message>
        <source>Cooperado</source>
        <translation>Cooperado</translation>
    </message>
    <message>
        <source>Terceiro</source>
        <translation>Tercero</translation>
    </message>
    <message>
        <source>&amp;Detalhe</source>
        <translation>&amp;Detalle</translation>
    </message>
    <message>
        <source>&amp;Excluir</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>DDI</source>
        <translation>DDI</translation>
    </message>
    <message>
        <source>DDD</source>
        <translation>DDD</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source> não informado!</source>
        <translation> ¡no informado!</translation>
    </message>
    <message>
        <source>A Entidade %1 já está cadastrada como &quot;%2&quot;!</source>
        <translation>¡La Entidad %1 ya está registrada como &quot;%2&quot;!</translation>
    </message>
    <message>
        <source>Deseja excluir os dados de assessor pecuário?</source>
        <translation>¿Desea eliminar los datos de asesor ganadero?</translation>
    </message>
    <message>
        <source>Deseja excluir os dados de cliente?</source>
        <translation>¿Desea eliminar los datos de cliente?</translation>
    </message>
    <message>
        <source>Deseja excluir os dados de fornecedor?</source>
        <translation>¿Desea eliminar los datos de proveedor?</translation>
    </message>
    <message>
        <source>Deseja excluir os dados de funcionario?</source>
        <translation>¿Desea eliminar los datos de funcionario?</translation>
    </message>
    <message>
        <source>Deseja excluir os dados de pecuarista?</source>
        <translation>¿Desea eliminar los datos de ganadero?</translation>
    </message>
    <message>
        <source>Deseja excluir os dados de representante?</source>
        <translation>¿Desea eliminar los datos de representante?</translation>
    </message>
    <message>
        <source>Deseja excluir os dados de transportadora?</source>
        <translation>¿Desea eliminar los datos de transportista?</translation>
    </message>
    <message>
        <source>Deseja excluir os dados do Cooperado?</source>
        <translation>¿Desea eliminar los datos del Cooperado?</translation>
    </message>
    <message>
        <source>Deseja excluir os dados de Terceiro?</source>
        <translation>¿Desea eliminar los datos de Tercero?</translation>
    </message>
    <message>
        <source>O campo Nome deve ser preenchido! </source>
        <translation>¡El campo Nombre debe ser completado! </translation>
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
        <translation>Nombre</translation>
    </message>
    <message>
        <source>NºDocumento</source>
        <translation>NºDocumento</translation>
    </message>
    <message>
        <source>CPF inválido !</source>
        <translation>¡CPF inválido !</translation>
    </message>
    <message>
        <source>CNPJ inválido! </source>
        <translation>¡CNPJ inválido! </translation>
    </message>
    <message>
        <source>&quot;%1&quot; (código %2)</source>
        <translation>&quot;%1&quot; (código %2)</translation>
    </message>
    <message>
        <source>A entidade %1 já possui o CPF/CNPJ &quot;%2&quot;.</source>
        <translation>La entidad %1 ya tiene el CPF/CNPJ &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Este Documento já existe! </source>
        <translation>¡Este Documento ya existe! </translation>
    </message>
    <message>
        <source>Este CNPJ/CPF já está cadastrado e a Entidade encontra-se Inativa, por favor verifique! </source>
        <translation>¡Este CNPJ/CPF ya está registrado y la Entidad se encuentra Inactiva, por favor verifique! </translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>A Inscrição Estadual não é válida !</source>
        <translation>¡La Inscripción Estatal no es válida !</translation>
    </message>
    <message>
        <source>Campo %1, obrigatório ter no mínimo 8 dígitos!</source>
        <translation>¡Campo %1, obligatorio tener como mínimo 8 dígitos!</translation>
    </message>
    <message>
        <source>Campo Telefone, obrigatório ter no mínimo 8 dígitos!</source>
        <translation>¡Campo Teléfono, obligatorio tener como mínimo 8 dígitos!</translation>
    </message>
    <message>
        <source>Número de %1 Inválido!</source>
        <translation>¡Número de %1 Inválido!</translation>
    </message>
    <message>
        <source>É necessário informar o Telefone, por favor verifique! </source>
        <translation>¡Es necesario informar el Teléfono, por favor verifique! </translation>
    </message>
    <message>
        <source>O Campo CEP não pode ser nulo! </source>
        <translation>¡El Campo Código postal no puede ser nulo! </translation>
    </message>
    <message>
        <source>O campo endereço deve conter mais que três caracteres, diferentes de pontos e espaços! </source>
        <translation>¡El campo dirección debe contener más de tres caracteres, distintos de puntos y espacios! </translation>
    </message>
    <message>
        <source>O Campo Número não pode ser nulo! </source>
        <translation>¡El Campo Número no puede ser nulo! </translation>
    </message>
    <message>
        <source>O Campo Bairro não pode ser nulo! </source>
        <translation>¡El Campo Barrio no puede ser nulo! </translation>
    </message>
    <message>
        <source>O Campo Cidade não pode ser nulo! </source>
        <translation>¡El Campo Ciudad no puede ser nulo! </translation>
    </message>
    <message>
        <source>O campo &quot;RG/Inscr. Est.&quot; não pode ser nulo.</source>
        <translation>El campo &quot;RG/Inscr. Est.&quot; no puede ser nulo.</translation>
    </message>
    <message>
        <source>É necessário informar a Cidade !</source>
        <translation>¡Es necesario informar la Ciudad !</translation>
    </message>
    <message>
        <source>Para Pessoa Física, é necessário preencher o campo RG! Por favor, verifique! </source>
        <translation>¡Para Persona Física, es necesario completar el campo RG! ¡Por favor, verifique! </translation>
    </message>
    <message>
        <source>Atenção! Este email é inválido! Por favor verifique!</source>
        <translation>¡Atención! ¡Este email es inválido! ¡Por favor verifique!</translation>
    </message>
    <message>
        <source>É Necessário Informar a Data de Nascimento! </source>
        <translation>¡Es Necesario Informar la Fecha de Nacimiento! </translation>
    </message>
    <message>
        <source>O CEP %1 não está cadastrado.</source>
        <translation>El CEP %1 no está registrado.</translation>
    </message>
    <message>
        <source>CEP Inválido!!</source>
        <translation>¡¡CEP Inválido!!</translation>
    </message>
    <message>
        <source>Falha na Comunicação!</source>
        <translation>¡Falla en la Comunicación!</translation>
    </message>
    <message>
        <source>Atualizar o campos?<byte value="xd"/>Endereço: </source>
        <translation>¿Actualizar los campos?<byte value="xd"/>Dirección: </translation>
    </message>
    <message>
        <source>Bairro: </source>
        <translation>Barrio: </translation>
    </message>
    <message>
        <source>Cidade: </source>
        <translation>Ciudad: </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Principal</translation>
    </message>
    <message>
        <source>Comercial</source>
        <translation>Comercial</translation>
    </message>
    <message>
        <source>Residencial</source>
        <translation>Residencial</translation>
    </message>
    <message>
        <source>Outros</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Recado</source>
        <translation>Recado</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>E&amp;xclui</source>
        <translation>E&amp;limina</translation>
    </message>
    <message>
        <source>Inclui Itens Pedido</source>
        <translation>Incluye Ítems Pedido</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Exclui Itens Pedido</source>
        <translation>Elimina Ítems Pedido</translation>
    </message>
    <message>
        <source>Consulta efetuada com sucesso!</source>
        <translation>¡Consulta efectuada con éxito!</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Telefones</source>
        <translation>Teléfonos</translation>
    </message>
    <message>
        <source>Clique aqui para incluir um novo registro</source>
        <translation>Haga clic aquí para incluir un nuevo registro</translation>
    </message>
    <message>
        <source>O campo E-Mail está vazio! Não é possível Gravar!</source>
        <translation>¡El campo E-Mail está vacío! ¡No es posible Grabar!</translation>
    </message>
    <message>
        <source>Atenção!<byte value="xd"/>
Somente é possível adicionar um email por vez. Por favor, verifique!</source>
        <translation>¡Atención!<byte value="xd"/>
Solamente es posible agregar un email por vez. ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Tipo de Telefone inválido!</source>
        <translation>¡Tipo de Teléfono inválido!</translation>
    </message>
    <message>
        <source>Deseja excluir o registro ?</source>
        <translation>¿Desea eliminar el registro ?</translation>
    </message>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar registro?</translation>
    </message>
    <message>
        <source>Realizando consulta na SEFAZ, por favor aguarde!</source>
        <translation>Realizando consulta en la SEFAZ, ¡por favor aguarde!</translation>
    </message>
    <message>
        <source>A consulta de dados no WebService retornou um CEP inválido! Será necessário corrigir essa informação.</source>
        <translation>¡La consulta de datos en el WebService devolvió un CEP inválido! Será necesario corregir esa información.</translation>
    </message>
    <message>
        <source>Nome: </source>
        <translation>Nombre: </translation>
    </message>
    <message>
        <source>Fantasia: </source>
        <translation>Fantasía: </translation>
    </message>
    <message>
        <source>I.E.: </source>
        <translation>I.E.: </translation>
    </message>
    <message>
        <source>Endereço: </source>
        <translation>Dirección: </translation>
    </message>
    <message>
        <source>Número: </source>
        <translation>Número: </translation>
    </message>
    <message>
        <source>UF: </source>
        <translation>Estado: </translation>
    </message>
    <message>
        <source>CEP: </source>
        <translation>CEP: </translation>
    </message>
    <message>
        <source>Atualizar Dados?</source>
        <translation>¿Actualizar Datos?</translation>
    </message>
    <message>
        <source>A consulta não retonou os dados, favor inserir manualmente!</source>
        <translation>La consulta no devolvió los datos, ¡favor insertar manualmente!</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Fornecedor</name>
    <message>
        <source>Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo</source>
        <translation>Recibir por la Etiqueta del Proveedor usando datos del archivo</translation>
    </message>
    <message>
        <source>Recepcionar pela Etiqueta do Fornecedor usando dados do codbar</source>
        <translation>Recibir por la Etiqueta del Proveedor usando datos del código de barras</translation>
    </message>
    <message>
        <source>Recepcionar com Etiqueta Própria e completar dados</source>
        <translation>Recibir con Etiqueta Propia y completar datos</translation>
    </message>
    <message>
        <source>Recepcionar com Etiqueta Própria manualmente</source>
        <translation>Recibir con Etiqueta Propia manualmente</translation>
    </message>
    <message>
        <source>Gerar Etiquetas Automaticamente usando dados do arquivo</source>
        <translation>Generar Etiquetas Automáticamente usando datos del archivo</translation>
    </message>
    <message>
        <source>Sem Regra Definida</source>
        <translation>Sin Regla Definida</translation>
    </message>
    <message>
        <source>Erro durante a gravação dos dados.<byte value="xd"/></source>
        <translation>Error al grabar los datos.<byte value="xd"/></translation>
    </message>
    <message>
        <source>Bloqueado</source>
        <translation>Bloqueado</translation>
    </message>
    <message>
        <source>Desbloqueado</source>
        <translation>Desbloqueado</translation>
    </message>
    <message>
        <source>Deseja gravar os dados?</source>
        <translation>¿Desea grabar los datos?</translation>
    </message>
    <message>
        <source>Des&amp;bloquear Compra</source>
        <translation>Des&amp;bloquear Compra</translation>
    </message>
    <message>
        <source>&amp;Bloquear Compra</source>
        <translation>&amp;Bloquear Compra</translation>
    </message>
    <message>
        <source>Motivo</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Motivo: </source>
        <translation>Motivo: </translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Grava os dados do fornecedor</source>
        <translation>Graba los datos del proveedor</translation>
    </message>
    <message>
        <source>Fecha o formulário do fornecedor</source>
        <translation>Cierra el formulario del proveedor</translation>
    </message>
    <message>
        <source>Informações</source>
        <translation>Informaciones</translation>
    </message>
    <message>
        <source>Recebimento</source>
        <translation>Recepción</translation>
    </message>
    <message>
        <source>Fiscal</source>
        <translation>Fiscal</translation>
    </message>
    <message>
        <source>Índices de desempenho</source>
        <translation>Índices de desempeño</translation>
    </message>
    <message>
        <source>Fornecimento</source>
        <translation>Suministro</translation>
    </message>
    <message>
        <source>Contabilidade</source>
        <translation>Contabilidad</translation>
    </message>
    <message>
        <source>Histórico de bloqueio</source>
        <translation>Historial de bloqueo</translation>
    </message>
    <message>
        <source>Ocorrência</source>
        <translation>Ocurrencia</translation>
    </message>
    <message>
        <source>Armazém</source>
        <translation>Almacén</translation>
    </message>
    <message>
        <source>Contas Bancárias</source>
        <translation>Cuentas Bancarias</translation>
    </message>
    <message>
        <source>Vendedor</source>
        <translation>Vendedor</translation>
    </message>
    <message>
        <source>CNPJ da Matriz</source>
        <translation>CNPJ de la Matriz</translation>
    </message>
    <message>
        <source>Banco</source>
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Digito</source>
        <translation>Dígito</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Layout da Ordem de Compra</source>
        <translation>Formato de la Orden de Compra</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Chave Pix</source>
        <translation>Clave Pix</translation>
    </message>
    <message>
        <source>Orgão Emissor RG</source>
        <translation>Órgano Emisor RG</translation>
    </message>
    <message>
        <source>Número Inscrição INSS</source>
        <translation>Número Inscripción INSS</translation>
    </message>
    <message>
        <source>CBO</source>
        <translation>CBO</translation>
    </message>
    <message>
        <source>Formato Envio Cotação</source>
        <translation>Formato Envío Cotización</translation>
    </message>
    <message>
        <source>Impresso</source>
        <translation>Impreso</translation>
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
        <translation>Forma de Pago</translation>
    </message>
    <message>
        <source>Depósito</source>
        <translation>Depósito</translation>
    </message>
    <message>
        <source>Boleto Bancário</source>
        <translation>Boleto Bancario</translation>
    </message>
    <message>
        <source>PIX</source>
        <translation>PIX</translation>
    </message>
    <message>
        <source>Tipo Chave Pix</source>
        <translation>Tipo Clave Pix</translation>
    </message>
    <message>
        <source>Telefone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>CPF/CNPJ</source>
        <translation>CPF/CNPJ</translation>
    </message>
    <message>
        <source>Chave Aleatória</source>
        <translation>Clave Aleatoria</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>Ativo</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Inativo</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Tipo de Conta</source>
        <translation>Tipo de Cuenta</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Cuenta de Ahorro</translation>
    </message>
    <message>
        <source>Tipo Fornecedor</source>
        <translation>Tipo Proveedor</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Matéria-Prima</source>
        <translation>Materia Prima</translation>
    </message>
    <message>
        <source>SEFIP</source>
        <translation>SEFIP</translation>
    </message>
    <message>
        <source>Sujeito a Prazos Fixos para Vencimentos</source>
        <translation>Sujeto a Plazos Fijos para Vencimientos</translation>
    </message>
    <message>
        <source>Os vencimentos dos títulos gerados através de Nota Entrada serão ajustados conforme prazo fixo estabelecido</source>
        <translation>Los vencimientos de los títulos generados a través de Nota de Entrada se ajustarán según el plazo fijo establecido</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Búsqueda Banco</translation>
    </message>
    <message>
        <source>Pesquisa Layout da Ordem de Compra</source>
        <translation>Búsqueda Formato de la Orden de Compra</translation>
    </message>
    <message>
        <source>Pesquisa Tipo Fornecedor</source>
        <translation>Búsqueda Tipo Proveedor</translation>
    </message>
    <message>
        <source>Órgão Sanitário</source>
        <translation>Órgano Sanitario</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Forma Recepção Produtos/Materiais</source>
        <translation>Forma Recepción Productos/Materiales</translation>
    </message>
    <message>
        <source>Modelo Arquivo</source>
        <translation>Modelo Archivo</translation>
    </message>
    <message>
        <source>Modelo Etiqueta</source>
        <translation>Modelo Etiqueta</translation>
    </message>
    <message>
        <source>Pesquisa Modelo Arquivo</source>
        <translation>Búsqueda Modelo Archivo</translation>
    </message>
    <message>
        <source>Pesquisa Modelo Etiqueta</source>
        <translation>Búsqueda Modelo Etiqueta</translation>
    </message>
    <message>
        <source>Forma Cálculo Difal</source>
        <translation>Forma Cálculo Difal</translation>
    </message>
    <message>
        <source>Base Única (Por Fora)</source>
        <translation>Base Única (Por Fuera)</translation>
    </message>
    <message>
        <source>Base Dupla (Por Dentro)</source>
        <translation>Base Doble (Por Dentro)</translation>
    </message>
    <message>
        <source>Sujeito a Retenção IVA</source>
        <translation>Sujeto a Retención IVA</translation>
    </message>
    <message>
        <source>Possui liminar sobre &quot;Exclusão do ICMS e FECP da base de cálculo de PIS/COFINS&quot;</source>
        <translation>Posee medida cautelar sobre &quot;Exclusión del ICMS y FECP de la base de cálculo de PIS/COFINS&quot;</translation>
    </message>
    <message>
        <source>Contribuinte da &quot;Contribuição Previdenciaria sobre a Receita Bruta&quot;</source>
        <translation>Contribuyente de la &quot;Contribución Previsional sobre los Ingresos Brutos&quot;</translation>
    </message>
    <message>
        <source>Natureza Estabelecimento</source>
        <translation>Naturaleza Establecimiento</translation>
    </message>
    <message>
        <source>Preço Justo</source>
        <translation>Precio Justo</translation>
    </message>
    <message>
        <source>Qualidade</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Pontualidade</source>
        <translation>Puntualidad</translation>
    </message>
    <message>
        <source>Atendimento</source>
        <translation>Atención</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Cheque Devolvido</source>
        <translation>Cheque Devuelto</translation>
    </message>
    <message>
        <source>Cheque Roubado</source>
        <translation>Cheque Robado</translation>
    </message>
    <message>
        <source>Protesto</source>
        <translation>Protesto</translation>
    </message>
    <message>
        <source>Ação Judicial</source>
        <translation>Acción Judicial</translation>
    </message>
    <message>
        <source>Pontualidade Pagamento</source>
        <translation>Puntualidad Pago</translation>
    </message>
    <message>
        <source>Balanço Atual</source>
        <translation>Balance Actual</translation>
    </message>
    <message>
        <source>Último Balanço</source>
        <translation>Último Balance</translation>
    </message>
    <message>
        <source>Penúltimo Balanço</source>
        <translation>Penúltimo Balance</translation>
    </message>
    <message>
        <source>Bom</source>
        <translation>Bueno</translation>
    </message>
    <message>
        <source>Ruim</source>
        <translation>Malo</translation>
    </message>
    <message>
        <source>Ótimo</source>
        <translation>Óptimo</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Pesquisa Conta Contábil</source>
        <translation>Búsqueda Cuenta Contable</translation>
    </message>
    <message>
        <source>Pesquisa Histórico</source>
        <translation>Búsqueda Histórico</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Nome</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Leituras</source>
        <translation>Lecturas</translation>
    </message>
    <message>
        <source>Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros contábeis Aba &quot;Contas de Entidades&quot;.</source>
        <translation>Atención: Usuario sin permiso, Por Favor verifique en los parámetros contables Pestaña &quot;Cuentas de Entidades&quot;.</translation>
    </message>
    <message>
        <source>Conta não parametrizada, ou não existe no Brevanto</source>
        <translation>Cuenta no parametrizada, o no existe en Brevanto</translation>
    </message>
    <message>
        <source>O Modelo Arquivo escolhido não existe ou ainda não foi cadastrado!</source>
        <translation>¡El Modelo Archivo elegido no existe o todavía no fue registrado!</translation>
    </message>
    <message>
        <source>O Modelo Arquivo escolhido não está Ativo! Por favor, verifique o Cadastro de Layout Arquivo Expedição/Recepção!</source>
        <translation>¡El Modelo Archivo elegido no está Activo! ¡Por favor, verifique el Registro de Formato Archivo Expedición/Recepción!</translation>
    </message>
    <message>
        <source>O Modelo Arquivo escolhido não é do Tipo &quot;Recepção&quot;! Por favor, verifique o Cadastro de Layout Arquivo Expedição/Recepção!</source>
        <translation>¡El Modelo Archivo elegido no es del Tipo &quot;Recepción&quot;! ¡Por favor, verifique el Registro de Formato Archivo Expedición/Recepción!</translation>
    </message>
    <message>
        <source>Modelo Etiqueta escolhido não existe ou ainda não foi cadastrado no Layout Etiqueta Terceiros!</source>
        <translation>¡El Modelo Etiqueta elegido no existe o todavía no fue registrado en el Formato Etiqueta Terceros!</translation>
    </message>
    <message>
        <source>Modelo Etiqueta escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout Etiqueta Terceiros!</source>
        <translation>¡El Modelo Etiqueta elegido no está Activo!  ¡Por favor, verifique el Registro de Formato Etiqueta Terceros!</translation>
    </message>
    <message>
        <source>Distribuidor</source>
        <translation>Distribuidor</translation>
    </message>
    <message>
        <source>Fabricante</source>
        <translation>Fabricante</translation>
    </message>
    <message>
        <source>Operador Logístico</source>
        <translation>Operador Logístico</translation>
    </message>
    <message>
        <source>Importador</source>
        <translation>Importador</translation>
    </message>
    <message>
        <source>Padrão tipo chave E-mail está incorreto! Por favor, verifique!</source>
        <translation>¡El formato de la clave tipo E-mail es incorrecto! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!</source>
        <translation>¡El formato de la clave tipo CPF/CNPJ es incorrecto! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>Campo Modelo Arquivo é obrigatório preenchimento!<byte value="xd"/>
Foi selecionada a Forma Recepção Produtos/Materiais &quot;Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo&quot;!</source>
        <translation>¡El campo Modelo Archivo es de llenado obligatorio!<byte value="xd"/>
¡Fue seleccionada la Forma Recepción Productos/Materiales &quot;Recibir por la Etiqueta del Proveedor usando datos del archivo&quot;!</translation>
    </message>
    <message>
        <source>Campo Modelo Etiqueta obrigatório preenchimento!<byte value="xd"/>
Foi selecionada a Forma Recepção Produtos/Materiais &quot;Recepcionar pela Etiqueta do Fornecedor usando dados do codbar&quot;!</source>
        <translation>¡El campo Modelo Etiqueta es de llenado obligatorio!<byte value="xd"/>
¡Fue seleccionada la Forma Recepción Productos/Materiales &quot;Recibir por la Etiqueta del Proveedor usando datos del código de barras&quot;!</translation>
    </message>
    <message>
        <source>Conta Contábil não cadastrada!</source>
        <translation>¡Cuenta Contable no registrada!</translation>
    </message>
    <message>
        <source>Conta Contábil informada está desativada!</source>
        <translation>¡La Cuenta Contable informada está desactivada!</translation>
    </message>
    <message>
        <source>Tipo Fornecedor Inválido !</source>
        <translation>¡Tipo Proveedor Inválido !</translation>
    </message>
    <message>
        <source>Atenção! Órgão Sanitário deve ser informado! Por favor, verifique!!</source>
        <translation>¡Atención! ¡El Órgano Sanitario debe ser informado! ¡¡Por favor, verifique!!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Banco! Por favor, verifique!!</source>
        <translation>¡Atención! ¡Es obligatorio informar el Banco! ¡¡Por favor, verifique!!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Agência! Por favor, verifique!!</source>
        <translation>¡Atención! ¡Es obligatorio informar la Agencia! ¡¡Por favor, verifique!!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Conta! Por favor, verifique!!</source>
        <translation>¡Atención! ¡Es obligatorio informar la Cuenta! ¡¡Por favor, verifique!!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar o Tipo Chave Pix! Por favor, verifique!!</source>
        <translation>¡Atención! ¡Es obligatorio informar el Tipo Clave Pix! ¡¡Por favor, verifique!!</translation>
    </message>
    <message>
        <source>Atenção! É obrigatório informar a Chave Pix! Por favor, verifique!!</source>
        <translation>¡Atención! ¡Es obligatorio informar la Clave Pix! ¡¡Por favor, verifique!!</translation>
    </message>
    <message>
        <source>Padrão tipo chave Telefone está incorreto! Por favor, verifique!</source>
        <translation>¡El formato de la clave tipo Teléfono es incorrecto! ¡Por favor, verifique!</translation>
    </message>
    <message>
        <source>O detalhe da entidade não está aberto.</source>
        <translation>El detalle de la entidad no está abierto.</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Descrição Material</source>
        <translation>Descripción Material</translation>
    </message>
    <message>
        <source>Descrição Material Fornecedor</source>
        <translation>Descripción Material Proveedor</translation>
    </message>
    <message>
        <source>Und.</source>
        <translation>Und.</translation>
    </message>
    <message>
        <source>Código Família</source>
        <translation>Código Familia</translation>
    </message>
    <message>
        <source>Descrição Família</source>
        <translation>Descripción Familia</translation>
    </message>
    <message>
        <source>Código Grupo</source>
        <translation>Código Grupo</translation>
    </message>
    <message>
        <source>Descrição Grupo</source>
        <translation>Descripción Grupo</translation>
    </message>
    <message>
        <source>Código Material</source>
        <translation>Código Material</translation>
    </message>
    <message>
        <source>Pesquisa</source>
        <translation>Búsqueda</translation>
    </message>
    <message>
        <source>Famílias e Grupos</source>
        <translation>Familias y Grupos</translation>
    </message>
    <message>
        <source>Materiais</source>
        <translation>Materiales</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Adicionar &amp;Todos</source>
        <translation>Agregar &amp;Todos</translation>
    </message>
    <message>
        <source>Adiciona</source>
        <translation>Agrega</translation>
    </message>
    <message>
        <source>Modifica</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Exclui</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Adiciona Todos</source>
        <translation>Agrega Todos</translation>
    </message>
    <message>
        <source>É necessario excluir os materiais! </source>
        <translation>¡Es necesario eliminar los materiales! </translation>
    </message>
    <message>
        <source>Deseja excluir esta linha?</source>
        <translation>¿Desea eliminar esta línea?</translation>
    </message>
    <message>
        <source>Não existe materiais cadastrados pertencentes a família </source>
        <translation>No existen materiales registrados pertenecientes a la familia </translation>
    </message>
    <message>
        <source> e grupo </source>
        <translation> y grupo </translation>
    </message>
    <message>
        <source>Todos os materiais desta família/grupo já foram adicionados</source>
        <translation>Todos los materiales de esta familia/grupo ya fueron agregados</translation>
    </message>
    <message>
        <source>Deseja incluir todos os materiais pertencentes a família </source>
        <translation>¿Desea incluir todos los materiales pertenecientes a la familia </translation>
    </message>
    <message>
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>Deseja excluir o(s) registro(s)?</source>
        <translation>¿Desea eliminar el(los) registro(s)?</translation>
    </message>
    <message>
        <source>ATENÇÃO: É necessário selecionar o(s) materiais(es) !</source>
        <translation>ATENCIÓN: ¡Es necesario seleccionar el(los) material(es) !</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Baixado</source>
        <translation>Leído por</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad de Medida</translation>
    </message>
    <message>
        <source>Capacidade</source>
        <translation>Capacidad</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>DV</source>
        <translation>DV</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Corrente</source>
        <translation>Corriente</translation>
    </message>
    <message>
        <source>Poupança</source>
        <translation>Ahorro</translation>
    </message>
    <message>
        <source>Atenção! Favorecido já cadastrado para essa Entidade.</source>
        <translation>¡Atención! Beneficiario ya registrado para esta Entidad.</translation>
    </message>
    <message>
        <source>Atenção! É Necessário informar o Favorecido!</source>
        <translation>¡Atención! ¡Es necesario informar el Beneficiario!</translation>
    </message>
    <message>
        <source>Por Empresa</source>
        <translation>Por Empresa</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Por Categoria de Entrada</source>
        <translation>Por Categoría de Entrada</translation>
    </message>
    <message>
        <source>Categoria Entrada</source>
        <translation>Categoría Entrada</translation>
    </message>
    <message>
        <source>Criar Conta Analítica Automaticamente</source>
        <translation>Crear Cuenta Analítica Automáticamente</translation>
    </message>
    <message>
        <source>Conta Sintética</source>
        <translation>Cuenta Sintética</translation>
    </message>
    <message>
        <source>Pesquisa Conta Sintética</source>
        <translation>Búsqueda Cuenta Sintética</translation>
    </message>
    <message>
        <source>Confirma</source>
        <translation>Confirma</translation>
    </message>
    <message>
        <source>Criar Conta Analítica de Fornecedor automaticamente.</source>
        <translation>Crear Cuenta Analítica de Proveedor automáticamente.</translation>
    </message>
    <message>
        <source>Para adicionar as contas por Empresa o campo &quot;Conta Contábil&quot; não pode conter informação.</source>
        <translation>Para agregar las cuentas por Empresa el campo &quot;Cuenta Contable&quot; no puede contener información.</translation>
    </message>
    <message>
        <source>Deseja excluir o registro ?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <source>Empresa inexistente ou não possui Plano de Contas cadastrado!</source>
        <translation>¡Empresa inexistente o sin Plan de Cuentas registrado!</translation>
    </message>
    <message>
        <source>Conta inexistente ou não cadastrada para esta empresa!</source>
        <translation>¡Cuenta inexistente o no registrada para esta empresa!</translation>
    </message>
    <message>
        <source>A conta não é do último nível !</source>
        <translation>¡La cuenta no es del último nivel!</translation>
    </message>
    <message>
        <source>Despesas</source>
        <comment>tipo de conta</comment>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Receitas</source>
        <comment>tipo de conta</comment>
        <translation>Ingresos</translation>
    </message>
    <message>
        <source>Custo</source>
        <comment>tipo de conta</comment>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Ativo</source>
        <comment>tipo de conta</comment>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Passivo</source>
        <comment>tipo de conta</comment>
        <translation>Pasivo</translation>
    </message>
    <message>
        <source>Atenção! O Tipo da Conta Sintética Informada &quot;%1&quot; não é o mesmo tipo de conta parametrizado em Parâmetros Contábil, Aba Contas Contábeis/Conta Analítica Automática/Fornecedor &quot;%2&quot;.</source>
        <translation>¡Atención! El Tipo de la Cuenta Sintética Informada &quot;%1&quot; no es el mismo tipo de cuenta parametrizado en Parámetros Contables, Pestaña Cuentas Contables/Cuenta Analítica Automática/Proveedor &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Atenção! Conta não cadastrada.</source>
        <translation>¡Atención! Cuenta no registrada.</translation>
    </message>
    <message>
        <source>Atenção! Conta cadastrada e não ativa.</source>
        <translation>¡Atención! Cuenta registrada y no activa.</translation>
    </message>
    <message>
        <source>Atenção! A conta não é Sintética.</source>
        <translation>¡Atención! La cuenta no es Sintética.</translation>
    </message>
    <message>
        <source>Conta Sintética não foi informada. Por Favor Verifique.</source>
        <translation>No se informó la Cuenta Sintética. Por favor, verifique.</translation>
    </message>
    <message>
        <source>Deseja incluir Conta Contábil Automaticamente?</source>
        <translation>¿Desea incluir la Cuenta Contable automáticamente?</translation>
    </message>
    <message>
        <source>Já existe Conta Contábil vinculada a este Fornecedor! Deseja substituir?</source>
        <translation>¡Ya existe una Cuenta Contable vinculada a este Proveedor! ¿Desea sustituirla?</translation>
    </message>
    <message>
        <source>Ocorreu erro ao incluir Conta Contábil Automaticamente <byte value="xd"/></source>
        <translation>Ocurrió un error al incluir la Cuenta Contable automáticamente <byte value="xd"/></translation>
    </message>
    <message>
        <source>Processo realizado com sucesso.</source>
        <translation>Proceso realizado con éxito.</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_FornecedorArmazemDetalhe</name>
    <message>
        <source>A tela do fornecedor não está aberta.</source>
        <translation>La pantalla del proveedor no está abierta.</translation>
    </message>
    <message>
        <source>Armazém Detalhe</source>
        <translation>Detalle de Almacén</translation>
    </message>
    <message>
        <source>Código Fornecedor</source>
        <translation>Código Proveedor</translation>
    </message>
    <message>
        <source>Nome Armazém</source>
        <translation>Nombre Almacén</translation>
    </message>
    <message>
        <source>CEP</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Endereço</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Bairro</source>
        <translation>Barrio</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Fone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad de Medida</translation>
    </message>
    <message>
        <source>Capacidade de Armazenamento</source>
        <translation>Capacidad de Almacenamiento</translation>
    </message>
    <message>
        <source>Observação</source>
        <translation>Observación</translation>
    </message>
    <message>
        <source>Pesquisa CEP</source>
        <translation>Búsqueda de código postal</translation>
    </message>
    <message>
        <source>Cadastrar Cep</source>
        <translation>Registrar Código postal</translation>
    </message>
    <message>
        <source>Pesquisa Unidade Medida</source>
        <translation>Búsqueda Unidad de Medida</translation>
    </message>
    <message>
        <source>Cadastro de Unidade de Medida</source>
        <translation>Registro de Unidades de Medida</translation>
    </message>
    <message>
        <source>Logradouro</source>
        <translation>Calle</translation>
    </message>
    <message>
        <source>Estado</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Fornecedor_Conta_Categoria</name>
    <message>
        <source>Esta Categoria de Entrada e esta Conta Contábil já estão cadastradas.</source>
        <translation>Esta Categoría de Entrada y esta Cuenta Contable ya están registradas.</translation>
    </message>
    <message>
        <source>Erro durante a gravação dos dados.</source>
        <translation>Error durante la grabación de los datos.</translation>
    </message>
    <message>
        <source>Conta Categoria</source>
        <translation>Cuenta Categoría</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>Categoria Entrada</source>
        <translation>Categoría Entrada</translation>
    </message>
    <message>
        <source>Conta Contábil</source>
        <translation>Cuenta Contable</translation>
    </message>
    <message>
        <source>Histórico</source>
        <translation>Histórico</translation>
    </message>
    <message>
        <source>Pesquisa Empresa</source>
        <translation>Búsqueda Empresa</translation>
    </message>
    <message>
        <source>Pesquisa Categoria Entrada</source>
        <translation>Búsqueda Categoría Entrada</translation>
    </message>
    <message>
        <source>Pesquisa Conta Contábil</source>
        <translation>Búsqueda Cuenta Contable</translation>
    </message>
    <message>
        <source>Pesquisa Histórico</source>
        <translation>Búsqueda Histórico</translation>
    </message>
    <message>
        <source>Deseja gravar os dados?</source>
        <translation>¿Desea grabar los datos?</translation>
    </message>
    <message>
        <source>A conta contábil deve ser informada!</source>
        <translation>¡Debe informarse la cuenta contable!</translation>
    </message>
    <message>
        <source>Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!</source>
        <translation>¡¡Cuenta Contable no registrada para la empresa informada, o está incorrecta!!</translation>
    </message>
    <message>
        <source>Conta Contábil informada está desativada!!</source>
        <translation>¡¡La Cuenta Contable informada está desactivada!!</translation>
    </message>
    <message>
        <source>Conta Contábil informada não é de último nível!!</source>
        <translation>¡¡La Cuenta Contable informada no es de último nivel!!</translation>
    </message>
    <message>
        <source>A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para usá-la!!</source>
        <translation>¡¡La Empresa informada no posee plan de cuentas registrado o el usuario no tiene permiso para usarla!!</translation>
    </message>
    <message>
        <source>A categoria informada não está ativa!</source>
        <translation>¡La categoría informada no está activa!</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Atenção: Por favor, parametrizar as contas na tela de &quot;Parâmetros Contábeis&quot;</source>
        <translation>Atención: Por favor, parametrice las cuentas en la pantalla de &quot;Parámetros Contables&quot;</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Não foi localizado conta contábil para empresa, ou não existe no Brevanto!</source>
        <translation>¡No se localizó cuenta contable para la empresa, o no existe en Brevanto!</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Fornecedor_ContasBancarias</name>
    <message>
        <source>A tela do fornecedor não está aberta.</source>
        <translation>La pantalla del proveedor no está abierta.</translation>
    </message>
    <message>
        <source>Contas Bancárias</source>
        <translation>Cuentas Bancarias</translation>
    </message>
    <message>
        <source>Terceiro(Favorecido)</source>
        <translation>Tercero(Beneficiario)</translation>
    </message>
    <message>
        <source>Favorecido</source>
        <translation>Beneficiario</translation>
    </message>
    <message>
        <source>Razão</source>
        <translation>Razón</translation>
    </message>
    <message>
        <source>Tipo Favorecido</source>
        <translation>Tipo Beneficiario</translation>
    </message>
    <message>
        <source>Pessoa Jurídica</source>
        <translation>Persona Jurídica</translation>
    </message>
    <message>
        <source>Pessoa Física</source>
        <translation>Persona Física</translation>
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
        <translation>Banco</translation>
    </message>
    <message>
        <source>Agência</source>
        <translation>Agencia</translation>
    </message>
    <message>
        <source>Dígito</source>
        <translation>Dígito</translation>
    </message>
    <message>
        <source>Conta</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Tipo</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Conta Corrente</source>
        <translation>Cuenta Corriente</translation>
    </message>
    <message>
        <source>Conta Poupança</source>
        <translation>Cuenta de Ahorro</translation>
    </message>
    <message>
        <source>Ativa</source>
        <translation>Activa</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Pesquisa Favorecido</source>
        <translation>Búsqueda Beneficiario</translation>
    </message>
    <message>
        <source>Pesquisa Banco</source>
        <translation>Búsqueda Banco</translation>
    </message>
    <message>
        <source>%1: o formulário não recebeu a tabela do registro.</source>
        <translation>%1: el formulario no recibió la tabla del registro.</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Razão Social</source>
        <translation>Razón Social</translation>
    </message>
    <message>
        <source>Favorecido inválido, ou não ativo no Sistema!</source>
        <translation>¡Beneficiario inválido, o no activo en el Sistema!</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Fornecedor_Grupo</name>
    <message>
        <source>Esta família e este grupo de materiais já estão cadastrados.</source>
        <translation>Esta familia y este grupo de materiales ya están registrados.</translation>
    </message>
    <message>
        <source>O código da família não é válido.</source>
        <translation>El código de la familia no es válido.</translation>
    </message>
    <message>
        <source>Família/Grupo</source>
        <translation>Familia/Grupo</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Fornecedor_Grupo_Adiciona</name>
    <message>
        <source>&lt;Todas&gt;</source>
        <translation>&lt;Todas&gt;</translation>
    </message>
    <message>
        <source>&lt;Todos&gt;</source>
        <translation>&lt;Todos&gt;</translation>
    </message>
    <message>
        <source>O código da família não é válido.</source>
        <translation>El código de la familia no es válido.</translation>
    </message>
    <message>
        <source>Deseja incluir todos os registros da familia </source>
        <translation>¿Desea incluir todos los registros de la familia </translation>
    </message>
    <message>
        <source> ?</source>
        <translation> ?</translation>
    </message>
    <message>
        <source>Deseja incluir todas as familias e grupos ?</source>
        <translation>¿Desea incluir todas las familias y grupos ?</translation>
    </message>
    <message>
        <source>Família / Grupo</source>
        <translation>Familia / Grupo</translation>
    </message>
    <message>
        <source>Família</source>
        <translation>Familia</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Fornecedor_Material</name>
    <message>
        <source>Este material já está cadastrado.</source>
        <translation>Este material ya está registrado.</translation>
    </message>
    <message>
        <source>Erro durante a gravação dos dados.</source>
        <translation>Error al grabar los datos.</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Código Material no Fornecedor</source>
        <translation>Código Material en el Proveedor</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Unidade Medida</source>
        <translation>Unidad Medida</translation>
    </message>
    <message>
        <source>Categoria</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Subcategoria</source>
        <translation>Subcategoría</translation>
    </message>
    <message>
        <source>Grupo</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Subgrupo</source>
        <translation>Subgrupo</translation>
    </message>
</context>
<context>
    <name>TF_Entidade2_Fornecedor_Ocorrencia</name>
    <message>
        <source>A tela do fornecedor não está aberta.</source>
        <translation>La pantalla del proveedor no está abierta.</translation>
    </message>
    <message>
        <source>Fornecedor Ocorrência</source>
        <translation>Ocurrencia de Proveedor</translation>
    </message>
    <message>
        <source>Número</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Criação</source>
        <translation>Creación</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Baixado</source>
        <translation>Leído por</translation>
    </message>
</context>
<context>
    <name>TF_Erro</name>
    <message>
        <source>Mensagem</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Copiar informações técnicas</source>
        <translation>Copiar información técnica</translation>
    </message>
    <message>
        <source>Fechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>****** Mensagem Exibida ******</source>
        <translation>****** Mensaje Mostrado ******</translation>
    </message>
    <message>
        <source>****** Mensagem Técnica ******</source>
        <translation>****** Mensaje Técnico ******</translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal</name>
    <message>
        <source>Igual</source>
        <translation>Igual</translation>
    </message>
    <message>
        <source>Valor igual a</source>
        <translation>Valor igual a</translation>
    </message>
    <message>
        <source>Diferente</source>
        <translation>Diferente</translation>
    </message>
    <message>
        <source>Diferente de</source>
        <translation>Diferente de</translation>
    </message>
    <message>
        <source>Menor</source>
        <translation>Menor</translation>
    </message>
    <message>
        <source>Menor que</source>
        <translation>Menor que</translation>
    </message>
    <message>
        <source>Maior</source>
        <translation>Mayor</translation>
    </message>
    <message>
        <source>Maior que</source>
        <translation>Mayor que</translation>
    </message>
    <message>
        <source>Menor ou Igual</source>
        <translation>Menor o Igual</translation>
    </message>
    <message>
        <source>Menor ou igual a</source>
        <translation>Menor o igual a</translation>
    </message>
    <message>
        <source>Maior ou Igual</source>
        <translation>Mayor o Igual</translation>
    </message>
    <message>
        <source>Maior ou igual a</source>
        <translation>Mayor o igual a</translation>
    </message>
    <message>
        <source>Abre Parênteses</source>
        <translation>Abre Paréntesis</translation>
    </message>
    <message>
        <source>Fecha Parênteses</source>
        <translation>Cierra Paréntesis</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Terminado en</translation>
    </message>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Classificação</source>
        <translation>Clasificación</translation>
    </message>
    <message>
        <source>Campos disponíveis</source>
        <translation>Campos disponibles</translation>
    </message>
    <message>
        <source>Critério</source>
        <translation>Criterio</translation>
    </message>
    <message>
        <source>Classificar por</source>
        <translation>Clasificar por</translation>
    </message>
    <message>
        <source>Operadores</source>
        <translation>Operadores</translation>
    </message>
    <message>
        <source>&amp;Limpar</source>
        <translation>&amp;Limpiar</translation>
    </message>
    <message>
        <source>&amp;Restaurar</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>&amp;Adiciona &gt;&gt;</source>
        <translation>&amp;Agrega &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; &amp;Remove</source>
        <translation>&lt;&lt; &amp;Quita</translation>
    </message>
    <message>
        <source>Decrescente</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>Selecione um campo disponível!</source>
        <translation>¡Seleccione un campo disponible!</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</source>
        <translation>¡Fecha Inválida!
<byte value="xd"/>Estilo válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Nenhum campo foi selecionado !</source>
        <translation>¡Ningún campo fue seleccionado!</translation>
    </message>
    <message>
        <source>Valor Inicial</source>
        <translation>Valor Inicial</translation>
    </message>
    <message>
        <source>Valor Final</source>
        <translation>Valor Final</translation>
    </message>
    <message>
        <source>Erro no filtro!<byte value="xd"/>Verifique se o CRITÉRIO DE SELEÇÃO não possui erros.<byte value="xd"/></source>
        <translation>¡Error en el filtro!<byte value="xd"/>Verifique si el CRITERIO DE SELECCIÓN no tiene errores.<byte value="xd"/></translation>
    </message>
</context>
<context>
    <name>TF_FiltroGlobal2</name>
    <message>
        <source>Filtro</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Critério de Seleção</source>
        <translation>Criterio de Selección</translation>
    </message>
    <message>
        <source>Inserir registro</source>
        <translation>Insertar registro</translation>
    </message>
    <message>
        <source>Excluir registro</source>
        <translation>Eliminar registro</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>¡Fecha Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</translation>
    </message>
    <message>
        <source>Erro no Critério de Seleção!</source>
        <translation>¡Error en el Criterio de Selección!</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Global_Form5</name>
    <message>
        <source>&lt;Inserir um Título&gt;</source>
        <translation>&lt;Insertar un Título&gt;</translation>
    </message>
</context>
<context>
    <name>TF_Historico_Consumo_Compras</name>
    <message>
        <source>Período</source>
        <translation>Período</translation>
    </message>
    <message>
        <source>a</source>
        <translation>a</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>Solicitações</source>
        <translation>Solicitudes</translation>
    </message>
    <message>
        <source>Empresa</source>
        <translation>Empresa</translation>
    </message>
    <message>
        <source>&apos;%1&apos; não é um valor inteiro válido</source>
        <translation>&apos;%1&apos; no es un valor entero válido</translation>
    </message>
    <message>
        <source>Data Inicial ou Data Final não pode ser nula !</source>
        <translation>¡La Fecha Inicial o la Fecha Final no puede ser nula!</translation>
    </message>
    <message>
        <source>Data Inicial não pode ser maior que Data Final !</source>
        <translation>¡La Fecha Inicial no puede ser mayor que la Fecha Final!</translation>
    </message>
    <message>
        <source>&lt; Todos &gt;</source>
        <translation>&lt; Todos &gt;</translation>
    </message>
    <message>
        <source>&lt; Todas &gt;</source>
        <translation>&lt; Todas &gt;</translation>
    </message>
    <message>
        <source>É necessário selecionar as solicitações !</source>
        <translation>¡Es necesario seleccionar las solicitudes!</translation>
    </message>
    <message>
        <source>Consulta e Impressão de Solicitações de Compra</source>
        <translation>Consulta e Impresión de Solicitudes de Compra</translation>
    </message>
    <message>
        <source>Selecionar tudo ...</source>
        <translation>Seleccionar todo ...</translation>
    </message>
    <message>
        <source>Ano Sol.</source>
        <translation>Año Sol.</translation>
    </message>
    <message>
        <source>Nº Sol.</source>
        <translation>Nº Sol.</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>TF_Historico_Entidade</name>
    <message>
        <source>Informe uma data inicial e final.</source>
        <translation>Informe una fecha inicial y final.</translation>
    </message>
    <message>
        <source>A data inicial não pode ser maior que a data final.</source>
        <translation>La fecha inicial no puede ser mayor que la fecha final.</translation>
    </message>
    <message>
        <source>Histórico de alterações Efetuadas...</source>
        <translation>Histórico de Cambios Efectuados...</translation>
    </message>
    <message>
        <source>Tabela</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Data Inicial</source>
        <translation>Fecha Inicial</translation>
    </message>
    <message>
        <source>Data Final</source>
        <translation>Fecha Final</translation>
    </message>
    <message>
        <source>Pesquisar</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Código Entidade</source>
        <translation>Código Entidad</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Valor Anterior</source>
        <translation>Valor Anterior</translation>
    </message>
    <message>
        <source>Valor Novo</source>
        <translation>Valor Nuevo</translation>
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
        <translation>Escriba el nombre de usuario y la contraseña</translation>
    </message>
    <message>
        <source>Usuário</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Senha</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Senha e usuário não combinam !</source>
        <translation>¡La contraseña y el usuario no coinciden!</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Modo de Pesquisa:</source>
        <translation>Modo de Búsqueda:</translation>
    </message>
    <message>
        <source>Conteúdo</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>Considera o conteúdo do campo para executar a pesquisa</source>
        <translation>Considera el contenido del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Iniciado por</source>
        <translation>Iniciado por</translation>
    </message>
    <message>
        <source>Considera o início do campo para executar a pesquisa</source>
        <translation>Considera el inicio del campo para realizar la búsqueda</translation>
    </message>
    <message>
        <source>Finalizado por</source>
        <translation>Terminado en</translation>
    </message>
    <message>
        <source>Considera o final do campo para executar a pesquisa</source>
        <translation>Considera el final del campo para realizar la búsqueda</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal2</name>
    <message>
        <source>&amp;Pesquisar</source>
        <translation>&amp;Buscar</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5</name>
    <message>
        <source>&amp;Localizar</source>
        <translation>&amp;Localizar</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
</context>
<context>
    <name>TF_PesquisaGlobal5Report</name>
    <message>
        <source>Informe uma das situações, &quot;Ativo&quot; ou &quot;Inativo&quot; !</source>
        <translation>¡Informe una de las situaciones, &quot;Activo&quot; o &quot;Inactivo&quot;!</translation>
    </message>
    <message>
        <source>Ativos</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Inativos</source>
        <translation>Inactivos</translation>
    </message>
    <message>
        <source>Selecionar Todos</source>
        <translation>Seleccionar Todos</translation>
    </message>
    <message>
        <source>Desmarcar Todos</source>
        <translation>Desmarcar Todos</translation>
    </message>
    <message>
        <source>Inverter Seleção</source>
        <translation>Invertir Selección</translation>
    </message>
</context>
<context>
    <name>TF_PreCadastroEntidadeMotivoCancelamento</name>
    <message>
        <source>ATENÇÃO! O Motivo de Cancelamento deve ser preenchido. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El Motivo de Cancelación debe ser llenado. Por favor verifique.</translation>
    </message>
    <message>
        <source>ATENÇÃO! O Motivo de Cancelamento deve conter no mínimo 10 (dez) caracteres. Por favor verifique.</source>
        <translation>¡ATENCIÓN! El Motivo de Cancelación debe contener como mínimo 10 (diez) caracteres. Por favor verifique.</translation>
    </message>
    <message>
        <source>Deseja Confirmar o cancelamento do Pré Cadastro de Cliente?</source>
        <translation>¿Desea Confirmar la cancelación del Pre Registro de Cliente?</translation>
    </message>
    <message>
        <source>Motivo Cancelamento Pré Cadastro de Cliente</source>
        <translation>Motivo de Cancelación del Pre Registro de Cliente</translation>
    </message>
    <message>
        <source>Motivo Cancelamento</source>
        <translation>Motivo de Cancelación</translation>
    </message>
    <message>
        <source>&amp;Confirmar</source>
        <translation>&amp;Confirmar</translation>
    </message>
    <message>
        <source>Confirma Motivo Cancelamento</source>
        <translation>Confirma el Motivo de Cancelación</translation>
    </message>
</context>
<context>
    <name>TF_Print_Form</name>
    <message>
        <source>Relatorio</source>
        <translation>Informe</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>Exibe o relatório no vídeo</source>
        <translation>Muestra el informe en pantalla</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime o relatório</source>
        <translation>Imprime el informe</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fecha a tela</source>
        <translation>Cierra la pantalla</translation>
    </message>
</context>
<context>
    <name>TF_ProcessarContabilizacaoInconsistencia</name>
    <message>
        <source>Inconsistências Contábeis</source>
        <translation>Inconsistencias Contables</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprimir o relatório</source>
        <translation>Imprimir el informe</translation>
    </message>
    <message>
        <source>Total:,0</source>
        <translation>Total:,0</translation>
    </message>
    <message>
        <source>%1 a %2</source>
        <translation>%1 a %2</translation>
    </message>
</context>
<context>
    <name>TF_Rel_Historico_Consumo_Compras</name>
    <message>
        <source>JAN</source>
        <translation>ENE</translation>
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
        <translation>ABR</translation>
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
        <translation>AGO</translation>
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
        <translation>DIC</translation>
    </message>
    <message>
        <source>Solicitação de Compras</source>
        <translation>Solicitud de Compras</translation>
    </message>
    <message>
        <source>Empresa:</source>
        <translation>Empresa:</translation>
    </message>
    <message>
        <source>Solicitação:</source>
        <translation>Solicitud:</translation>
    </message>
    <message>
        <source>Data:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Solicitante:</source>
        <translation>Solicitante:</translation>
    </message>
    <message>
        <source>Data de Necessidade:</source>
        <translation>Fecha de Necesidad:</translation>
    </message>
    <message>
        <source>Material:</source>
        <translation>Material:</translation>
    </message>
    <message>
        <source>Grupo:</source>
        <translation>Grupo:</translation>
    </message>
    <message>
        <source>Família:</source>
        <translation>Familia:</translation>
    </message>
    <message>
        <source>Quantidade:</source>
        <translation>Cantidad:</translation>
    </message>
    <message>
        <source>ICMS Entrada:</source>
        <translation>ICMS Entrada:</translation>
    </message>
    <message>
        <source>IPI Entrada:</source>
        <translation>IPI Entrada:</translation>
    </message>
    <message>
        <source>ICMS Saída:</source>
        <translation>ICMS Salida:</translation>
    </message>
    <message>
        <source>IPI Saída:</source>
        <translation>IPI Salida:</translation>
    </message>
    <message>
        <source>Observação:</source>
        <translation>Observación:</translation>
    </message>
    <message>
        <source>Consumo nos últimos 6 meses</source>
        <translation>Consumo en los últimos 6 meses</translation>
    </message>
    <message>
        <source>Média de Consumo:</source>
        <translation>Consumo Promedio:</translation>
    </message>
    <message>
        <source>Est. Mínimo:</source>
        <translation>Stock Mínimo:</translation>
    </message>
    <message>
        <source>Qtd Estoque:</source>
        <translation>Cant. en Stock:</translation>
    </message>
    <message>
        <source>Lead Time:</source>
        <translation>Plazo de Reposición:</translation>
    </message>
    <message>
        <source>3 Últimas Compras</source>
        <translation>3 Últimas Compras</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>CNPJ / CPF</source>
        <translation>CNPJ / CPF</translation>
    </message>
    <message>
        <source>Fornecedor</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>Prev. Ent.</source>
        <translation>Prev. Ent.</translation>
    </message>
    <message>
        <source>Qtd. Req.</source>
        <translation>Cant. Sol.</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Contato:</source>
        <translation>Contacto:</translation>
    </message>
    <message>
        <source>Telefone:</source>
        <translation>Teléfono:</translation>
    </message>
    <message>
        <source>Ordem Compra:</source>
        <translation>Orden Compra:</translation>
    </message>
    <message>
        <source>4 Últimas Solicitações</source>
        <translation>4 Últimas Solicitudes</translation>
    </message>
    <message>
        <source>Qtde Solicitada</source>
        <translation>Cant. Solicitada</translation>
    </message>
    <message>
        <source>Situação</source>
        <translation>Situación</translation>
    </message>
    <message>
        <source>PEDIDOS SEM PROCESSO, SOLICITAÇÃO Nº:</source>
        <translation>PEDIDOS SIN PROCESO, SOLICITUD Nº:</translation>
    </message>
    <message>
        <source>ORDEM_COMPRA NÃO ENTREGUE, Nº:</source>
        <translation>ORDEN_COMPRA NO ENTREGADA, Nº:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Cep</name>
    <message>
        <source>Cep</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Cidade</source>
        <translation>Ciudad</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default</name>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <source>KAVRA - Sistemas Corporativos</source>
        <translation>KAVRA - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>TF_Relatorio_Default5</name>
    <message>
        <source>Visualização</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Título do Relatório</source>
        <translation>Título del Informe</translation>
    </message>
    <message>
        <source> KAVRA - Sistemas Corporativos</source>
        <translation> KAVRA - Sistemas Corporativos</translation>
    </message>
    <message>
        <source>Emissão:</source>
        <translation>Emisión:</translation>
    </message>
    <message>
        <source>Página:</source>
        <translation>Página:</translation>
    </message>
</context>
<context>
    <name>TF_SEFAZ</name>
    <message>
        <source>Consulta Cadastro</source>
        <translation>Consulta de Registro</translation>
    </message>
    <message>
        <source>UF</source>
        <translation>UF</translation>
    </message>
    <message>
        <source>Progresso da Consulta:</source>
        <translation>Progreso de la consulta:</translation>
    </message>
    <message>
        <source>Selecione a UF do cadastro que deseja consultar e clique em &quot;Prosseguir&quot;.</source>
        <translation>Seleccione la UF del registro que desea consultar y haga clic en &quot;Proseguir&quot;.</translation>
    </message>
    <message>
        <source>&amp;Prosseguir</source>
        <translation>&amp;Proseguir</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>Endereço:</source>
        <translation>Dirección:</translation>
    </message>
    <message>
        <source>Endereço referente ao CEP:</source>
        <translation>Dirección del CEP:</translation>
    </message>
    <message>
        <source>C&amp;onfirmar</source>
        <translation>C&amp;onfirmar</translation>
    </message>
    <message>
        <source>Incializando variáveis de ambiente</source>
        <translation>Inicializando variables de entorno</translation>
    </message>
    <message>
        <source>Manager eDoc Consultando Sefaz</source>
        <translation>Manager eDoc consultando la Sefaz</translation>
    </message>
    <message>
        <source>Analisando retorno</source>
        <translation>Analizando la respuesta</translation>
    </message>
    <message>
        <source>Retorno: %1 - %2</source>
        <translation>Respuesta: %1 - %2</translation>
    </message>
    <message>
        <source>Conexão com eDoc falhou</source>
        <translation>Falló la conexión con eDoc</translation>
    </message>
    <message>
        <source>Validando CEP...</source>
        <translation>Validando CEP...</translation>
    </message>
    <message>
        <source>CEP não encontrado!</source>
        <translation>¡CEP no encontrado!</translation>
    </message>
    <message>
        <source>Escolha o endereço e clique em &quot;Confirmar&quot;.</source>
        <translation>Elija la dirección y haga clic en &quot;Confirmar&quot;.</translation>
    </message>
    <message>
        <source>Problema de comunicação com WebService CEP. Verifique sua conexão com a Internet e tente consultar novamente.</source>
        <translation>Problema de comunicación con el WebService de CEP. Verifique su conexión a Internet e intente consultar nuevamente.</translation>
    </message>
    <message>
        <source>Deseja efetuar nova consulta?</source>
        <translation>¿Desea hacer una nueva consulta?</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Cerra la pantalla</source>
        <translation>Cierra la pantalla</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>&amp;Salir</translation>
    </message>
</context>
<context>
    <name>TF_Single_Form5</name>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>TF_Tipo_Tabela</name>
    <message>
        <source>Tipos Tabela</source>
        <translation>Tipos de Tabla</translation>
    </message>
    <message>
        <source>Sim</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Não</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Necessita Aprovação</source>
        <translation>Requiere Aprobación</translation>
    </message>
    <message>
        <source>Necessita Permissão</source>
        <translation>Requiere Permiso</translation>
    </message>
    <message>
        <source>Permite Alterar Preço</source>
        <translation>Permite Cambiar Precio</translation>
    </message>
    <message>
        <source>Tabela Custo</source>
        <translation>Tabla Costo</translation>
    </message>
    <message>
        <source>Tabela Venda</source>
        <translation>Tabla Venta</translation>
    </message>
</context>
<context>
    <name>TF_Tipo_Tabela_Detalhe</name>
    <message>
        <source>Detalhes Tipo Tabela</source>
        <translation>Detalles Tipo de Tabla</translation>
    </message>
    <message>
        <source>Código</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Necessita Aprovação</source>
        <translation>Requiere Aprobación</translation>
    </message>
    <message>
        <source>Desabilitar Visualização do Preço de Tabela na Digitação do Pedido</source>
        <translation>Deshabilitar Visualización del Precio de Tabla en la Digitación del Pedido</translation>
    </message>
    <message>
        <source>Tabela de Custo</source>
        <translation>Tabla de Costo</translation>
    </message>
    <message>
        <source>Campanha Venda</source>
        <translation>Campaña de Venta</translation>
    </message>
    <message>
        <source>Tabela de Venda</source>
        <translation>Tabla de Venta</translation>
    </message>
</context>
<context>
    <name>TF_Unidade_Medida</name>
    <message>
        <source>Unidade de Medida</source>
        <translation>Unidad de Medida</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Operação Não Permitida! A Unidade de Medida &quot;%1-%2&quot; já está vinculada a esta Unidade de Medida CTe.</source>
        <translation>¡Operación No Permitida! La Unidad de Medida &quot;%1-%2&quot; ya está vinculada a esta Unidad de Medida CTe.</translation>
    </message>
    <message>
        <source>Somente é permitido vincular a Unidade de Medida de CTe a apenas uma Unidade de Medida!</source>
        <translation>¡Solo se permite vincular la Unidad de Medida de CTe a una única Unidad de Medida!</translation>
    </message>
</context>
<context>
    <name>TF_Unidade_Medida_Detalhe</name>
    <message>
        <source>Detalhe de Unidade de Medida</source>
        <translation>Detalle de Unidad de Medida</translation>
    </message>
    <message>
        <source>Sigla</source>
        <translation>Sigla</translation>
    </message>
    <message>
        <source>Descrição</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Unidade Medida CTe</source>
        <translation>Unidad Medida CTe</translation>
    </message>
    <message>
        <source>Fator</source>
        <translation>Factor</translation>
    </message>
    <message>
        <source>Inteiro</source>
        <translation>Entero</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Decimal</translation>
    </message>
    <message>
        <source>Pesquisa a unidade de medida do CTe (F3)</source>
        <translation>Busca la unidad de medida del CTe (F3)</translation>
    </message>
    <message>
        <source>ATENÇÃO! Unidade Medida não localizada, por favor verifique!</source>
        <translation>¡ATENCIÓN! Unidad de Medida no encontrada, ¡por favor verifique!</translation>
    </message>
</context>
<context>
    <name>TFilter</name>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
</context>
<context>
    <name>TFilter5</name>
    <message>
        <source>Filter5</source>
        <translation>Filtro5</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancela</translation>
    </message>
</context>
<context>
    <name>core::Decimal</name>
    <message>
        <source>Valor numérico fora do limite permitido (até 38 dígitos, menor que 1E+126).</source>
        <translation>Valor numérico fuera del límite permitido (hasta 38 dígitos, menor que 1E+126).</translation>
    </message>
    <message>
        <source>Divisão por zero.</source>
        <translation>División por cero.</translation>
    </message>
</context>
<context>
    <name>db::Database</name>
    <message>
        <source>A conexão %2 do banco de dados %1 não está aberta.</source>
        <translation>La conexión %2 de la base de datos %1 no está abierta.</translation>
    </message>
    <message>
        <source>A conexão %2 do banco de dados %1 não existe.</source>
        <translation>La conexión %2 de la base de datos %1 no existe.</translation>
    </message>
    <message>
        <source>A conexão %2 do banco de dados %1 não é uma conexão PostgreSQL.</source>
        <translation>La conexión %2 de la base de datos %1 no es una conexión PostgreSQL.</translation>
    </message>
    <message>
        <source>A transação do banco de dados %1 falhou e foi desfeita: nada foi gravado.</source>
        <translation>La transacción de la base de datos %1 falló y fue deshecha: no se grabó nada.</translation>
    </message>
    <message>
        <source>Já existe uma transação ativa no banco de dados %1.</source>
        <translation>Ya hay una transacción activa en la base de datos %1.</translation>
    </message>
    <message>
        <source>O banco de dados %1 não existe.</source>
        <translation>La base de datos %1 no existe.</translation>
    </message>
    <message>
        <source>O banco de dados %1 não tem conexão.</source>
        <translation>La base de datos %1 no tiene conexión.</translation>
    </message>
    <message>
        <source>Os parâmetros do banco de dados %1 não podem mudar enquanto ele está conectado.</source>
        <translation>Los parámetros de la base de datos %1 no pueden cambiar mientras está conectada.</translation>
    </message>
    <message>
        <source>A conexão com o banco de dados foi perdida.</source>
        <translation>Se perdió la conexión con la base de datos.</translation>
    </message>
</context>
<context>
    <name>db::Field</name>
    <message>
        <source>&apos;%1&apos; não é um número válido para o campo &apos;%2&apos;.</source>
        <translation>&apos;%1&apos; no es un número válido para el campo &apos;%2&apos;.</translation>
    </message>
</context>
<context>
    <name>db::Params</name>
    <message>
        <source>%1: parâmetro &apos;%2&apos; não encontrado.</source>
        <translation>%1: parámetro &apos;%2&apos; no encontrado.</translation>
    </message>
    <message>
        <source>O valor &apos;%1&apos; do parâmetro &apos;%2&apos; não é um número.</source>
        <translation>El valor &apos;%1&apos; del parámetro &apos;%2&apos; no es un número.</translation>
    </message>
</context>
<context>
    <name>db::PgCursor</name>
    <message>
        <source>A leitura dos registros foi interrompida: a transação em que começou foi desfeita. Abra a consulta novamente.</source>
        <translation>La lectura de los registros fue interrumpida: la transacción en que comenzó fue deshecha. Abra la consulta nuevamente.</translation>
    </message>
</context>
<context>
    <name>db::Query</name>
    <message>
        <source>%1: a consulta não está aberta.</source>
        <translation>%1: la consulta no está abierta.</translation>
    </message>
    <message>
        <source>%1: a consulta não está em edição ou inclusão (campo &apos;%2&apos;).</source>
        <translation>%1: la consulta no está en edición o inclusión (campo &apos;%2&apos;).</translation>
    </message>
    <message>
        <source>%1: o banco de dados %2 não existe.</source>
        <translation>%1: la base de datos %2 no existe.</translation>
    </message>
    <message>
        <source>%1: o comando não devolve registros para abrir.</source>
        <translation>%1: el comando no devuelve registros para abrir.</translation>
    </message>
    <message>
        <source>%1: campo &apos;%2&apos; não encontrado.</source>
        <translation>%1: campo &apos;%2&apos; no encontrado.</translation>
    </message>
    <message>
        <source>%1: o campo calculado &apos;%2&apos; deve ser declarado antes de abrir a consulta.</source>
        <translation>%1: el campo calculado &apos;%2&apos; debe declararse antes de abrir la consulta.</translation>
    </message>
    <message>
        <source>%1: a localização precisa de um valor por campo.</source>
        <translation>%1: la búsqueda necesita un valor por campo.</translation>
    </message>
    <message>
        <source>%1: não é possível alterar uma consulta somente leitura.</source>
        <translation>%1: no es posible modificar una consulta de solo lectura.</translation>
    </message>
    <message>
        <source>%1: não é possível excluir de uma consulta vazia.</source>
        <translation>%1: no es posible eliminar de una consulta vacía.</translation>
    </message>
    <message>
        <source>%1: não há comandos de atualização para gravar as alterações.</source>
        <translation>%1: no hay comandos de actualización para grabar los cambios.</translation>
    </message>
    <message>
        <source>%1: o campo &apos;%2&apos; não pode ser alterado durante o cálculo.</source>
        <translation>%1: el campo &apos;%2&apos; no puede modificarse durante el cálculo.</translation>
    </message>
    <message>
        <source>%1: a alteração do registro não foi gravada.</source>
        <translation>%1: la modificación del registro no fue grabada.</translation>
    </message>
    <message>
        <source>%1: o registro em edição não pode ser lido novamente.</source>
        <translation>%1: el registro en edición no puede leerse de nuevo.</translation>
    </message>
</context>
<context>
    <name>db::SqlIdentifier</name>
    <message>
        <source>Nome de tabela inválido: %1</source>
        <translation>Nombre de tabla no válido: %1</translation>
    </message>
    <message>
        <source>Lista de colunas inválida: %1</source>
        <translation>Lista de columnas no válida: %1</translation>
    </message>
    <message>
        <source>Nome de coluna inválido: %1</source>
        <translation>Nombre de columna no válido: %1</translation>
    </message>
</context>
<context>
    <name>db::StoredProc</name>
    <message>
        <source>&apos;%1&apos; não é um nome de rotina.</source>
        <translation>&apos;%1&apos; no es un nombre de rutina.</translation>
    </message>
    <message>
        <source>Nenhuma rotina informada.</source>
        <translation>No se informó ninguna rutina.</translation>
    </message>
    <message>
        <source>%1: o banco de dados %2 não existe.</source>
        <translation>%1: la base de datos %2 no existe.</translation>
    </message>
</context>
<context>
    <name>db::UpdateSql</name>
    <message>
        <source>Falha na atualização: o registro foi alterado ou excluído por outro usuário.</source>
        <translation>Fallo en la actualización: el registro fue modificado o eliminado por otro usuario.</translation>
    </message>
    <message>
        <source>%1: o parâmetro &apos;%2&apos; não tem o campo &apos;%3&apos; em %4.</source>
        <translation>%1: el parámetro &apos;%2&apos; no tiene el campo &apos;%3&apos; en %4.</translation>
    </message>
</context>
<context>
    <name>framework::CriteriaModel</name>
    <message>
        <source>CONTENDO</source>
        <translation>CONTIENE</translation>
    </message>
    <message>
        <source>DENTRO</source>
        <translation>DENTRO</translation>
    </message>
    <message>
        <source>DIFERENTE</source>
        <translation>DIFERENTE</translation>
    </message>
    <message>
        <source>ENTRE</source>
        <translation>ENTRE</translation>
    </message>
    <message>
        <source>FINALIZADO</source>
        <translation>TERMINADO</translation>
    </message>
    <message>
        <source>IGUAL</source>
        <translation>IGUAL</translation>
    </message>
    <message>
        <source>INICIADO</source>
        <translation>INICIADO</translation>
    </message>
    <message>
        <source>MAIOR</source>
        <translation>MAYOR</translation>
    </message>
    <message>
        <source>MAIOR IGUAL</source>
        <translation>MAYOR IGUAL</translation>
    </message>
    <message>
        <source>MENOR</source>
        <translation>MENOR</translation>
    </message>
    <message>
        <source>MENOR IGUAL</source>
        <translation>MENOR IGUAL</translation>
    </message>
    <message>
        <source>NULO</source>
        <translation>NULO</translation>
    </message>
    <message>
        <source>E</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>OU</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Campo</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Operador</source>
        <translation>Operador</translation>
    </message>
    <message>
        <source>Valor</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>framework::DetailGridForm</name>
    <message>
        <source>Deseja excluir registro?</source>
        <translation>¿Desea eliminar el registro?</translation>
    </message>
    <message>
        <source>Dados alterados. Deseja gravar o registro?</source>
        <translation>Datos modificados. ¿Desea grabar el registro?</translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Grava e insere um novo registro</source>
        <translation>Graba e inserta un nuevo registro</translation>
    </message>
    <message>
        <source>Gravar e inserir um registro</source>
        <translation>Grabar e insertar un registro</translation>
    </message>
    <message>
        <source>&amp;Grava</source>
        <translation>&amp;Graba</translation>
    </message>
    <message>
        <source>Grava e fecha a tela</source>
        <translation>Graba y cierra la pantalla</translation>
    </message>
    <message>
        <source>Gravar e fechar a tela</source>
        <translation>Grabar y cerrar la pantalla</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>&amp;Adiciona</source>
        <translation>&amp;Agrega</translation>
    </message>
    <message>
        <source>&amp;Modifica</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>%1: o formulário não recebeu a tabela do registro.</source>
        <translation>%1: el formulario no recibió la tabla del registro.</translation>
    </message>
</context>
<context>
    <name>framework::EntryGridForm</name>
    <message>
        <source>Listagem </source>
        <translation>Listado </translation>
    </message>
    <message>
        <source>&amp;Novo</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Cria um novo registro</source>
        <translation>Crea un nuevo registro</translation>
    </message>
    <message>
        <source>&amp;Visualiza</source>
        <translation>&amp;Visualiza</translation>
    </message>
    <message>
        <source>&amp;Altera</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Altera o registro corrente</source>
        <translation>Modifica el registro actual</translation>
    </message>
    <message>
        <source>&amp;Exclui</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Exclui o registro corrente</source>
        <translation>Elimina el registro actual</translation>
    </message>
    <message>
        <source>&amp;Localiza</source>
        <translation>&amp;Localiza</translation>
    </message>
    <message>
        <source>Localiza um registro</source>
        <translation>Localiza un registro</translation>
    </message>
    <message>
        <source>&amp;Pesquisa</source>
        <translation>&amp;Busca</translation>
    </message>
    <message>
        <source>&amp;Filtro</source>
        <translation>&amp;Filtro</translation>
    </message>
    <message>
        <source>Filtra os dados</source>
        <translation>Filtra los datos</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Imprime relatório de conferência</source>
        <translation>Imprime informe de conferencia</translation>
    </message>
    <message>
        <source>&amp;Sair</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Fechar a janela</source>
        <translation>Cerrar la ventana</translation>
    </message>
    <message>
        <source>Fechar a tela</source>
        <translation>Cerrar la pantalla</translation>
    </message>
</context>
<context>
    <name>framework::FilterCriterion</name>
    <message>
        <source>Posição %1: texto, nome ou comentário sem fechamento.</source>
        <translation>Posición %1: texto, nombre o comentario sin cierre.</translation>
    </message>
    <message>
        <source>Posição %1: parêntese fechado sem abertura.</source>
        <translation>Posición %1: paréntesis cerrado sin apertura.</translation>
    </message>
    <message>
        <source>Posição %1: esperado AND, OR ou o fim do critério.</source>
        <translation>Posición %1: se esperaba AND, OR o el fin del criterio.</translation>
    </message>
    <message>
        <source>Posição %1: esperado &quot;%2&quot;.</source>
        <translation>Posición %1: se esperaba &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Posição %1: parênteses aninhados demais.</source>
        <translation>Posición %1: demasiados paréntesis anidados.</translation>
    </message>
    <message>
        <source>Posição %1: falta fechar o parêntese aberto na posição %2.</source>
        <translation>Posición %1: falta cerrar el paréntesis abierto en la posición %2.</translation>
    </message>
    <message>
        <source>Posição %1: o padrão de LIKE deve ser um texto entre aspas simples.</source>
        <translation>Posición %1: el patrón de LIKE debe ser un texto entre comillas simples.</translation>
    </message>
    <message>
        <source>Posição %1: esperado um operador (=, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;=, LIKE, BETWEEN, IN ou IS NULL).</source>
        <translation>Posición %1: se esperaba un operador (=, &lt;&gt;, &lt;, &gt;, &lt;=, &gt;=, LIKE, BETWEEN, IN o IS NULL).</translation>
    </message>
    <message>
        <source>Posição %1: esperado o nome de um campo.</source>
        <translation>Posición %1: se esperaba el nombre de un campo.</translation>
    </message>
    <message>
        <source>Posição %1: o campo %2 não está entre os campos disponíveis.</source>
        <translation>Posición %1: el campo %2 no está entre los campos disponibles.</translation>
    </message>
    <message>
        <source>Posição %1: escreva os textos entre aspas simples.</source>
        <translation>Posición %1: escriba los textos entre comillas simples.</translation>
    </message>
    <message>
        <source>Posição %1: escreva a data entre aspas simples.</source>
        <translation>Posición %1: escriba la fecha entre comillas simples.</translation>
    </message>
    <message>
        <source>Posição %1: formato de data não aceito; use &apos;DD-MM-YYYY&apos;.</source>
        <translation>Posición %1: formato de fecha no aceptado; use &apos;DD-MM-YYYY&apos;.</translation>
    </message>
    <message>
        <source>Posição %1: esperado um valor: um texto entre aspas simples, um número ou TO_DATE(&apos;DD/MM/AAAA&apos;, &apos;DD-MM-YYYY&apos;).</source>
        <translation>Posición %1: se esperaba un valor: un texto entre comillas simples, un número o TO_DATE(&apos;DD/MM/AAAA&apos;, &apos;DD-MM-YYYY&apos;).</translation>
    </message>
    <message>
        <source>Posição %1: o campo %2 não é uma data.</source>
        <translation>Posición %1: el campo %2 no es una fecha.</translation>
    </message>
    <message>
        <source>Posição %1: %2 não é um número.</source>
        <translation>Posición %1: %2 no es un número.</translation>
    </message>
    <message>
        <source>Posição %1: %2 não é uma data válida (DD/MM/AAAA).</source>
        <translation>Posición %1: %2 no es una fecha válida (DD/MM/AAAA).</translation>
    </message>
    <message>
        <source>Linha %1: informe os valores da lista separados por vírgula.</source>
        <translation>Línea %1: informe los valores de la lista separados por coma.</translation>
    </message>
    <message>
        <source>Linha %1: conector %2 desconhecido.</source>
        <translation>Línea %1: conector %2 desconocido.</translation>
    </message>
    <message>
        <source>Linha %1: o campo %2 não está entre os campos disponíveis.</source>
        <translation>Línea %1: el campo %2 no está entre los campos disponibles.</translation>
    </message>
    <message>
        <source>Linha %1: %2 não é um número.</source>
        <translation>Línea %1: %2 no es un número.</translation>
    </message>
    <message>
        <source>Linha %1: %2 não é uma data válida (DD/MM/AAAA).</source>
        <translation>Línea %1: %2 no es una fecha válida (DD/MM/AAAA).</translation>
    </message>
    <message>
        <source>Linha %1: operador %2 desconhecido.</source>
        <translation>Línea %1: operador %2 desconocido.</translation>
    </message>
    <message>
        <source>Campo de classificação desconhecido: %1.</source>
        <translation>Campo de clasificación desconocido: %1.</translation>
    </message>
</context>
<context>
    <name>framework::Predicado</name>
    <message>
        <source>Número Inválido!</source>
        <translation>¡Número Inválido!</translation>
    </message>
    <message>
        <source>Data Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</source>
        <translation>¡Fecha Inválida!
<byte value="xd"/>Formato válido : DD/MM/AAAA</translation>
    </message>
</context>
<context>
    <name>framework::SearchDialog</name>
    <message>
        <source>Pesquisa </source>
        <translation>Búsqueda </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancela</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancela</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>framework::WrappedSearch</name>
    <message>
        <source>%1: o marcador %2 não está no comando.</source>
        <translation>%1: el marcador %2 no está en el comando.</translation>
    </message>
    <message>
        <source>&amp;Maiúsculas</source>
        <translation>&amp;Mayúsculas</translation>
    </message>
    <message>
        <source>Mi&amp;núsculas</source>
        <translation>Mi&amp;núsculas</translation>
    </message>
    <message>
        <source>&amp;Idêntico</source>
        <translation>&amp;Idéntico</translation>
    </message>
    <message>
        <source>Contendo</source>
        <translation>Conteniendo</translation>
    </message>
    <message>
        <source>Iniciado</source>
        <translation>Iniciado</translation>
    </message>
    <message>
        <source>Finalizado</source>
        <translation>Terminado</translation>
    </message>
</context>
<context>
    <name>freightcard::Messages</name>
    <message>
        <source>serviço de cartão de frete</source>
        <translation>servicio de tarjeta de flete</translation>
    </message>
    <message>
        <source>A resposta do %1 não é a resposta da operação execute.</source>
        <translation>La respuesta del %1 no es la respuesta de la operación execute.</translation>
    </message>
</context>
<context>
    <name>freightcard::TReturnPamCard</name>
    <message>
        <source>O código de resultado do %1 não é um número inteiro: &quot;%2&quot;.</source>
        <translation>El código de resultado del %1 no es un número entero: &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>A resposta do %1 tem %2 par(es) e não traz o %3º par esperado.</source>
        <translation>La respuesta del %1 tiene %2 par(es) y no trae el %3.º par esperado.</translation>
    </message>
    <message>
        <source>A resposta do %1 não traz a chave &quot;%2&quot;.</source>
        <translation>La respuesta del %1 no trae la clave &quot;%2&quot;.</translation>
    </message>
</context>
<context>
    <name>freightcard::WSTransacional</name>
    <message>
        <source>%1 do %2 não está configurado. Informe-o em %3.</source>
        <translation>%1 del %2 no figura en la configuración. Indique su valor en %3.</translation>
    </message>
    <message>
        <source>A descrição do %1 em %2 não traz o serviço %3 com o seu endereço.</source>
        <translation>La descripción del %1 en %2 no trae el servicio %3 con su dirección.</translation>
    </message>
    <message>
        <source>O endereço</source>
        <translation>La dirección</translation>
    </message>
    <message>
        <source>O namespace</source>
        <translation>El espacio de nombres (namespace)</translation>
    </message>
    <message>
        <source>O endereço da descrição (WSDL)</source>
        <translation>La dirección de la descripción (WSDL)</translation>
    </message>
    <message>
        <source>O namespace do %1 (&quot;%2&quot;) não é um URI válido. Corrija %3.</source>
        <translation>El espacio de nombres (namespace) del %1 (&quot;%2&quot;) no es un URI válido. Corrija %3.</translation>
    </message>
    <message>
        <source>A descrição do %1 em %2 traz um namespace que não é um URI válido.</source>
        <translation>La descripción del %1 en %2 trae un espacio de nombres (namespace) que no es un URI válido.</translation>
    </message>
    <message>
        <source>A descrição do %1 em %2 indica um endereço que não será usado. %3</source>
        <translation>La descripción del %1 en %2 indica una dirección que no se usará. %3</translation>
    </message>
</context>
<context>
    <name>net::ChannelSettings</name>
    <message>
        <source>O tempo limite do %1 (&quot;%2&quot;) não é um número inteiro de segundos de 1 a %3. Corrija %4.</source>
        <translation>El tiempo de espera del %1 (&quot;%2&quot;) no es un número entero de segundos de 1 a %3. Corrija %4.</translation>
    </message>
    <message>
        <source>O tamanho máximo da resposta do %1 (&quot;%2&quot;) não é um número inteiro de KB de 1 a %3. Corrija %4.</source>
        <translation>El tamaño máximo de la respuesta del %1 (&quot;%2&quot;) no es un número entero de KB de 1 a %3. Corrija %4.</translation>
    </message>
</context>
<context>
    <name>net::Endpoint</name>
    <message>
        <source>O endereço do %1 não está configurado ou não é válido.</source>
        <translation>La dirección del %1 no está configurada o no es válida.</translation>
    </message>
    <message>
        <source>O endereço do %1 (%2) não é um endereço http ou https.</source>
        <translation>La dirección del %1 (%2) no es una dirección http o https.</translation>
    </message>
    <message>
        <source>O endereço do %1 não pode conter usuário ou senha: use as configurações próprias.</source>
        <translation>La dirección del %1 no puede contener usuario ni contraseña: use la configuración propia para ello.</translation>
    </message>
    <message>
        <source>O endereço do %1 (%2) precisa usar https: só um endereço desta máquina pode usar http.</source>
        <translation>La dirección del %1 (%2) debe usar https: solo una dirección de esta máquina puede usar http.</translation>
    </message>
</context>
<context>
    <name>net::HttpChannel</name>
    <message>
        <source>1 segundo</source>
        <translation>1 segundo</translation>
    </message>
    <message>
        <source>%1 segundos</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>O %1 não respondeu em %2 (%3).</source>
        <translation>El %1 no respondió en %2 (%3).</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao %1 em %2: a conexão foi recusada.</source>
        <translation>No se pudo conectar al %1 en %2: la conexión fue rechazada.</translation>
    </message>
    <message>
        <source>Não foi possível conectar ao %1: o servidor de %2 não foi encontrado.</source>
        <translation>No se pudo conectar al %1: no se encontró el servidor de %2.</translation>
    </message>
    <message>
        <source>Falha na comunicação com o %1 em %2: %3</source>
        <translation>Falla en la comunicación con el %1 en %2: %3</translation>
    </message>
    <message>
        <source>O %1 em %2 fechou a conexão sem responder.</source>
        <translation>El %1 en %2 cerró la conexión sin responder.</translation>
    </message>
    <message>
        <source>O %1 respondeu com o erro HTTP %2 ao ler %3.</source>
        <translation>El %1 respondió con el error HTTP %2 al leer %3.</translation>
    </message>
    <message>
        <source>O método do pedido ao %1 não é válido.</source>
        <translation>El método de la solicitud al %1 no es válido.</translation>
    </message>
    <message>
        <source>O cabeçalho &quot;%1&quot; do pedido ao %2 não é válido.</source>
        <translation>El encabezado &quot;%1&quot; de la solicitud al %2 no es válido.</translation>
    </message>
    <message>
        <source>Os cabeçalhos da resposta do %1 em %2 passam de %3 KB.</source>
        <translation>Los encabezados de la respuesta del %1 en %2 superan los %3 KB.</translation>
    </message>
    <message>
        <source>A resposta do %1 passa do tamanho máximo de %2 KB.</source>
        <translation>La respuesta del %1 supera el tamaño máximo de %2 KB.</translation>
    </message>
    <message>
        <source>A resposta do %1 em %2 não é uma resposta HTTP válida.</source>
        <translation>La respuesta del %1 en %2 no es una respuesta HTTP válida.</translation>
    </message>
    <message>
        <source>A resposta do %1 em %2 veio compactada (%3), o que não foi pedido.</source>
        <translation>La respuesta del %1 en %2 llegó comprimida (%3), lo que no se pidió.</translation>
    </message>
    <message>
        <source>A resposta do %1 em %2 chegou incompleta: a conexão foi fechada antes do fim.</source>
        <translation>La respuesta del %1 en %2 llegó incompleta: la conexión se cerró antes del final.</translation>
    </message>
    <message>
        <source>nenhum destino</source>
        <translation>ningún destino</translation>
    </message>
    <message>
        <source>O %1 em %2 redirecionou o pedido (HTTP %3) para %4. Redirecionamentos não são seguidos: configure o endereço final do serviço.</source>
        <translation>El %1 en %2 redirigió la solicitud (HTTP %3) a %4. Las redirecciones no se siguen: configure la dirección final del servicio.</translation>
    </message>
</context>
<context>
    <name>net::SoapChannel</name>
    <message>
        <source>O %1 respondeu com o erro HTTP %2.</source>
        <translation>El %1 respondió con el error HTTP %2.</translation>
    </message>
</context>
<context>
    <name>net::SoapEncoding</name>
    <message>
        <source>A resposta do %1 cresce além do limite ao seguir as suas referências.</source>
        <translation>La respuesta del %1 crece más allá del límite al seguir sus referencias.</translation>
    </message>
    <message>
        <source>A resposta do %1 traz uma referência externa (&quot;%2&quot;), que não é seguida.</source>
        <translation>La respuesta del %1 trae una referencia externa (&quot;%2&quot;), que no se sigue.</translation>
    </message>
    <message>
        <source>A resposta do %1 refere-se ao elemento &quot;%2&quot;, que ela não traz.</source>
        <translation>La respuesta del %1 se refiere al elemento &quot;%2&quot;, que ella no trae.</translation>
    </message>
    <message>
        <source>A resposta do %1 traz uma referência circular (&quot;%2&quot;).</source>
        <translation>La respuesta del %1 trae una referencia circular (&quot;%2&quot;).</translation>
    </message>
    <message>
        <source>A resposta do %1 veio sem conteúdo.</source>
        <translation>La respuesta del %1 vino sin contenido.</translation>
    </message>
</context>
<context>
    <name>net::SoapEnvelope</name>
    <message>
        <source>sem descrição</source>
        <translation>sin descripción</translation>
    </message>
    <message>
        <source>O %1 devolveu um erro: %2</source>
        <translation>El %1 devolvió un error: %2</translation>
    </message>
    <message>
        <source>A resposta do %1 não é uma mensagem SOAP.</source>
        <translation>La respuesta del %1 no es un mensaje SOAP.</translation>
    </message>
    <message>
        <source>A resposta do %1 veio sem conteúdo.</source>
        <translation>La respuesta del %1 llegó sin contenido.</translation>
    </message>
    <message>
        <source>O namespace do %1 (&quot;%2&quot;) não é um URI válido.</source>
        <translation>El espacio de nombres (namespace) del %1 (&quot;%2&quot;) no es un URI válido.</translation>
    </message>
</context>
<context>
    <name>net::Tls</name>
    <message>
        <source>Não foi possível ler as autoridades certificadoras do %1 em %2.</source>
        <translation>No se pudieron leer las autoridades de certificación del %1 en %2.</translation>
    </message>
    <message>
        <source>Não foi possível ler o certificado do %1 em %2.</source>
        <translation>No se pudo leer el certificado del %1 en %2.</translation>
    </message>
    <message>
        <source>Não foi possível ler a chave privada do certificado do %1 em %2.</source>
        <translation>No se pudo leer la clave privada del certificado del %1 en %2.</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o certificado do servidor não foi aceito (%3).</source>
        <translation>No se pudo establecer una conexión segura con el %1 en %2: el certificado del servidor no fue aceptado (%3).</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o servidor não aceita as versões do protocolo TLS que este sistema usa (%3).</source>
        <translation>No se pudo establecer una conexión segura con el %1 en %2: el servidor no acepta las versiones del protocolo TLS que usa este sistema (%3).</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o servidor não respondeu com TLS; confira se o endereço deve mesmo ser https (%3).</source>
        <translation>No se pudo establecer una conexión segura con el %1 en %2: el servidor no respondió con TLS; verifique si la dirección realmente debe ser https (%3).</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: o servidor recusou o certificado deste cliente ou exige um (%3).</source>
        <translation>No se pudo establecer una conexión segura con el %1 en %2: el servidor rechazó el certificado de este cliente o exige uno (%3).</translation>
    </message>
    <message>
        <source>Não foi possível estabelecer uma conexão segura com o %1 em %2: a negociação TLS falhou (%3).</source>
        <translation>No se pudo establecer una conexión segura con el %1 en %2: la negociación TLS falló (%3).</translation>
    </message>
</context>
<context>
    <name>net::XmlTree</name>
    <message>
        <source>A resposta do %1 não é um XML válido (%2).</source>
        <translation>La respuesta del %1 no es un XML válido (%2).</translation>
    </message>
    <message>
        <source>declaração de tipo de documento não é aceita</source>
        <translation>no se acepta la declaración de tipo de documento</translation>
    </message>
    <message>
        <source>aninhamento profundo demais</source>
        <translation>anidamiento demasiado profundo</translation>
    </message>
    <message>
        <source>linha %1, coluna %2: %3</source>
        <translation>línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>documento vazio</source>
        <translation>documento vacío</translation>
    </message>
    <message>
        <source>A resposta do %1 não pôde ser lida dentro do tempo limite.</source>
        <translation>La respuesta del %1 no pudo leerse dentro del tiempo de espera.</translation>
    </message>
    <message>
        <source>elementos demais</source>
        <translation>demasiados elementos</translation>
    </message>
    <message>
        <source>atributos demais em um elemento</source>
        <translation>demasiados atributos en un elemento</translation>
    </message>
    <message>
        <source>atributos demais</source>
        <translation>demasiados atributos</translation>
    </message>
    <message>
        <source>codificação não aceita; use UTF-8</source>
        <translation>codificación no aceptada; use UTF-8</translation>
    </message>
    <message>
        <source>nome de elemento longo demais</source>
        <translation>nombre de elemento demasiado largo</translation>
    </message>
    <message>
        <source>marca longa demais</source>
        <translation>etiqueta demasiado larga</translation>
    </message>
</context>
<context>
    <name>postalcode::CepMessages</name>
    <message>
        <source>serviço de CEP</source>
        <translation>servicio de código postal</translation>
    </message>
    <message>
        <source>A resposta do %1 não é a da operação %2 (veio &quot;%3&quot;).</source>
        <translation>La respuesta del %1 no es la de la operación %2 (vino &quot;%3&quot;).</translation>
    </message>
</context>
<context>
    <name>postalcode::CepSettings</name>
    <message>
        <source>O endereço do %1 não está configurado. Informe-o em %2.</source>
        <translation>La dirección del %1 no está configurada. Infórmela en %2.</translation>
    </message>
    <message>
        <source>A chave de acesso do %1 não está configurada. Informe-a em %2.</source>
        <translation>La clave de acceso del %1 no está configurada. Infórmela en %2.</translation>
    </message>
</context>
<context>
    <name>registry::ConsultaEDoc</name>
    <message>
        <source>Parametros NFE não configurado para a empresa</source>
        <translation>Parámetros de NFE no configurados para la empresa</translation>
    </message>
    <message>
        <source>Erro desconhecido</source>
        <translation>Error desconocido</translation>
    </message>
</context>
<context>
    <name>registry::EdocGateway</name>
    <message>
        <source>serviço eDoc</source>
        <translation>servicio eDoc</translation>
    </message>
</context>
<context>
    <name>report::ReportPreview</name>
    <message>
        <source>Página %1 de %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>Visualização</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Primeira</source>
        <translation>Primera</translation>
    </message>
    <message>
        <source>Anterior</source>
        <translation>Anterior</translation>
    </message>
    <message>
        <source>Próxima</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Última</source>
        <translation>Última</translation>
    </message>
    <message>
        <source>Aumentar</source>
        <translation>Ampliar</translation>
    </message>
    <message>
        <source>Diminuir</source>
        <translation>Reducir</translation>
    </message>
    <message>
        <source>Página inteira</source>
        <translation>Página entera</translation>
    </message>
    <message>
        <source>&amp;Imprime</source>
        <translation>&amp;Imprime</translation>
    </message>
    <message>
        <source>Salvar PDF</source>
        <translation>Guardar PDF</translation>
    </message>
    <message>
        <source>&amp;Fechar</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>ui::DataGrid</name>
    <message>
        <source>&lt;Sem dados para exibir&gt;</source>
        <translation>&lt;Sin datos para mostrar&gt;</translation>
    </message>
</context>
</TS>
