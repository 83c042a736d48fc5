// SQL highlighter: word lists per dialect, comments and strings over lines, variables.
#include "highlight/CodeHighlighterSQL.h"

#include <string_view>
#include <utility>

#include "highlight/CodeOperatorTable.h"

namespace velmora {

namespace {

using Sql = TSQLHighlighter;

// Every hash is reduced modulo this, so it lands in 0..255; HashOf and IdentProc must use the same
// modulus, or keywords would be stored under one hash and looked up under another.
constexpr unsigned kBuckets = 256;

// Names are letters, digits, "_" and "$"; Transact-SQL of SQL Server also
// takes "@" (variables, @@functions) and "#" (temporary tables) into names.
// Values tell every name character apart, with letter case ignored.
constexpr Sql::TTables MakeTables(bool transact) {
  // Zero-initialized, so every byte not assigned below has value 0 and is therefore not a name
  // character.
  Sql::TTables t{};
  // Upper and lower case letters get the same values 1..26, so 'A' and 'a' hash identically and
  // keyword matching ignores case.
  for (int c = 'A'; c <= 'Z'; ++c) t.Values[c] = static_cast<std::uint8_t>(c - 'A' + 1);
  for (int c = 'a'; c <= 'z'; ++c) t.Values[c] = static_cast<std::uint8_t>(c - 'a' + 1);
  // Digits take 27..36, above the letters, so no digit shares a value with a letter.
  for (int c = '0'; c <= '9'; ++c) t.Values[c] = static_cast<std::uint8_t>(c - '0' + 27);
  t.Values['_'] = 37;
  t.Values['$'] = 38;
  // Only the Transact-SQL table makes '#' and '@' name characters; in the standard table they stay
  // 0 and reach the proc table as ordinary bytes.
  if (transact) {
    t.Values['#'] = 39;
    t.Values['@'] = 40;
  }
  // Ident is derived from Values: a byte is a name character exactly when its value is nonzero, so
  // the two arrays cannot disagree.
  for (int c = 0; c < 256; ++c) t.Ident[c] = t.Values[c] != 0;
  return t;
}
// Both tables are built at compile time; ApplyDialect picks kMSSQL7Tables only for sqlMSSQL7, so
// Sybase uses the standard table.
constexpr Sql::TTables kStandardTables = MakeTables(false);
constexpr Sql::TTables kMSSQL7Tables = MakeTables(true);

// Each step doubles h and adds the character's value modulo 256. Example "as" (a=1, s=19): h = 1,
// then (2*1 + 19) = 21; "AS" also gives 21. Because values are below 64, a character's
// contribution is shifted out after eight more doublings, so only the last eight characters affect
// the hash.
unsigned HashOf(std::string_view word, const TCodeCharValues& values) {
  unsigned h = 0;
  for (unsigned char c : word) h = (2 * h + values[c]) % kBuckets;
  return h;
}

// Sybase has only this one list, so every word in it, including type and function names such as
// int or getdate, is registered as tkKey.
constexpr const char* kSybaseKeys =
    "add,all,alter,and,any,arith_overflow,as,asc,at,authorization,avg,begin,between,break,"
    "browse,bulk,by,cascade,case,char_convert,check,checkpoint,close,clustered,coalesce,commit,"
    "compute,confirm,connect,constraint,continue,controlrow,convert,count,count_big,create,"
    "current,cursor,database,dbcc,deallocate,declare,decrypt,default,delete,desc,deterministic,"
    "disk,distinct,double,drop,dummy,dump,else,encrypt,end,endtran,errlvl,errordata,errorexit,"
    "escape,except,exclusive,exec,execute,exists,exit,exp_row_size,external,fetch,fillfactor,"
    "for,foreign,from,function,goto,grant,group,having,holdlock,identity,identity_gap,"
    "identity_start,if,in,index,inout,insensitive,insert,install,intersect,into,is,isolation,"
    "jar,join,key,kill,level,like,lineno,load,lock,materialized,max,max_rows_per_page,min,"
    "mirror,mirrorexit,modify,national,new,noholdlock,nonclustered,nonscrollable,non_sensitive,"
    "not,null,nullif,numeric_truncation,of,off,offsets,on,once,online,only,open,option,or,order,"
    "out,output,over,partition,perm,permanent,plan,prepare,primary,print,privileges,proc,"
    "procedure,processexit,proxy_table,public,quiesce,raiserror,read,readpast,readtext,"
    "reconfigure,references,release,remove,reorg,replace,replication,reservepagegap,return,"
    "returns,revoke,role,rollback,rowcount,rows,rule,save,schema,scroll,scrollable,select,"
    "semi_sensitive,set,setuser,shared,shutdown,some,statistics,stringsize,stripe,sum,"
    "syb_identity,syb_restree,syb_terminate,table,temp,temporary,textsize,to,tracefile,tran,"
    "transaction,trigger,truncate,tsequal,union,unique,unpartition,update,use,user,user_option,"
    "using,values,varying,view,waitfor,when,where,while,with,work,writetext,xmlextract,xmlparse,"
    "xmltest,xmlvalidate,func,identity_insert,bigint,binary,bit,char,date,datetime,decimal,"
    "float,image,int,integer,money,nchar,numeric,nvarchar,real,smalldatetime,smallint,"
    "smallmoney,sysname,text,time,timestamp,tinyint,unichar,unitext,univarchar,unsigned,"
    "varbinary,varchar,bigdatetime,bigtime,longsysname,abs,acos,ascii,asin,atan,atn2,ceiling,"
    "char_length,charindex,col_length,col_name,compare,cos,cot,curunreservedpgs,data_pages,"
    "datalength,dateadd,datediff,datename,datepart,day,db_id,db_name,degrees,difference,exp,"
    "floor,getdate,getutcdate,hextoint,host_id,host_name,index_col,inttohex,isnull,isnumeric,"
    "lct_admin,left,len,log,log10,lower,ltrim,month,newid,next_identity,object_id,object_name,"
    "patindex,pi,power,radians,rand,replicate,reserved_pgs,reverse,right,round,rowcnt,rtrim,"
    "sign,sin,sortkey,soundex,space,sqrt,square,str,str_replace,stuff,substring,suser_id,"
    "suser_name,tan,tempdb_id,textptr,textvalid,to_unichar,upper,used_pgs,user_id,user_name,"
    "valid_name,valid_user,year,datachange,biginttohex,hextobigint,lockscheme,object_owner_id,"
    "partition_id,partition_name,pagesize,row_count,show_role,proc_role,role_id,role_name,"
    "is_sec_service_on,show_sec_services,mut_excl_roles,role_contain,has_role,uhighsurr,"
    "ulowsurr,uscalar,current_date,cross,inner,outer,full,natural,cache,increment,minvalue,"
    "maxvalue,restrict,action";

// Words are lower case and comma separated; lookups still match any letter case because Values
// gives both cases the same number.
constexpr const char* kStandardKeys =
    "absolute,action,add,all,allocate,alter,and,any,are,as,asc,assertion,at,authorization,begin,"
    "between,both,by,cascade,cascaded,case,catalog,check,close,collate,collation,column,commit,"
    "connect,connection,constraint,constraints,continue,corresponding,create,cross,current,"
    "current_date,current_time,current_timestamp,current_user,cursor,deallocate,declare,default,"
    "deferrable,deferred,delete,desc,describe,descriptor,diagnostics,disconnect,distinct,domain,"
    "drop,else,end,escape,except,exception,exec,execute,exists,external,false,fetch,first,for,"
    "foreign,found,from,full,get,global,go,goto,grant,group,having,hour,identity,immediate,in,"
    "indicator,initially,inner,input,insensitive,insert,intersect,interval,into,is,isolation,"
    "join,key,language,last,leading,left,level,like,local,match,minute,module,month,names,"
    "national,natural,next,no,not,null,of,on,only,open,option,or,order,outer,output,overlaps,"
    "pad,partial,prepare,preserve,primary,prior,privileges,procedure,public,read,relative,"
    "restrict,revoke,right,rollback,rows,schema,scroll,second,section,select,session,"
    "session_user,set,size,some,space,sql,sqlcode,sqlerror,sqlstate,system_user,table,temporary,"
    "then,timezone_hour,timezone_minute,to,trailing,transaction,translation,true,union,unique,"
    "unknown,update,usage,user,using,value,values,view,when,whenever,where,with,work,write,year,"
    "zone";

constexpr const char* kStandardTypes =
    "bit,char,character,date,dec,decimal,double,float,int,integer,nchar,numeric,precision,real,"
    "smallint,time,timestamp,varchar,varying";

constexpr const char* kStandardFunctions =
    "avg,bit_length,cast,char_length,character_length,coalesce,convert,count,extract,lower,max,"
    "min,nullif,octet_length,position,substring,sum,translate,trim,upper";

constexpr const char* kInterbase6Keys =
    "action,active,add,admin,after,all,alter,and,any,as,asc,ascending,at,auto,autoddl,based,"
    "basename,base_name,before,begin,between,blobedit,buffer,by,cache,cascade,check,"
    "check_point_length,close,collate,column,commit,committed,compiletime,computed,conditional,"
    "connect,constraint,containing,continue,create,cstring,current,current_date,current_time,"
    "current_timestamp,cursor,database,db_key,debug,declare,default,delete,desc,descending,"
    "describe,descriptor,disconnect,display,distinct,do,domain,drop,echo,edit,else,end,"
    "entry_point,escape,event,exception,execute,exists,exit,extern,external,fetch,file,filter,"
    "first,for,foreign,found,free_it,from,full,function,gdscode,generator,global,goto,grant,"
    "group,group_commit_wait_time,having,help,if,immediate,in,inactive,index,indicator,init,"
    "inner,input,input_type,insert,into,is,isolation,isql,join,key,lc_messages,lc_type,left,"
    "length,lev,level,like,logfile,log_buffer_size,log_buf_size,long,manual,maximum,"
    "maximum_segment,max_segment,merge,message,minimum,module_name,names,national,natural,no,"
    "noauto,not,null,num_log_bufs,num_log_buffers,of,on,only,open,option,or,order,outer,output,"
    "output_type,overflow,page,pagelength,pages,page_size,parameter,password,plan,position,"
    "post_event,prepare,primary,privileges,procedure,protected,public,quit,raw_partitions,read,"
    "record_version,references,release,reserv,reserving,restrict,retain,return,returning_values,"
    "returns,revoke,right,role,rollback,runtime,schema,segment,select,set,shadow,shared,shell,"
    "show,singular,size,snapshot,some,sort,sqlcode,sqlerror,sqlwarning,stability,starting,"
    "starts,statement,static,statistics,sub_type,suspend,table,terminator,then,to,transaction,"
    "translate,translation,trigger,trim,type,uncommitted,union,unique,update,user,using,value,"
    "values,variable,varying,version,view,wait,weekday,when,whenever,where,while,with,work,"
    "write,yearday";

constexpr const char* kInterbase6Types =
    "blob,char,character,date,decimal,double,float,int,integer,nchar,numeric,precision,real,"
    "smallint,time,timestamp,varchar";

constexpr const char* kInterbase6Functions =
    "avg,cast,count,extract,gen_id,max,min,sum,upper";

constexpr const char* kMSSQL7Keys =
    "add,all,alter,and,any,as,asc,authorization,backup,begin,between,break,browse,bulk,by,"
    "cascade,case,check,checkpoint,close,clustered,column,commit,committed,compute,confirm,"
    "constraint,contains,containstable,continue,controlrow,create,cross,current,current_date,"
    "current_time,current_timestamp,current_user,cursor,database,dbcc,deallocate,declare,"
    "default,delete,deny,desc,disk,distinct,distributed,double,drop,dummy,dump,else,end,errlvl,"
    "errorexit,escape,except,exec,execute,exists,exit,fetch,file,fillfactor,floppy,for,foreign,"
    "freetext,freetexttable,from,full,function,goto,grant,group,having,holdlock,identity,"
    "identitycol,identity_insert,if,in,index,inner,insert,intersect,into,is,isolation,join,key,"
    "kill,left,level,like,lineno,load,mirrorexit,national,nocheck,nonclustered,not,null,of,off,"
    "offsets,on,once,only,open,opendatasource,openquery,openrowset,option,or,order,outer,over,"
    "percent,perm,permanent,pipe,plan,precision,prepare,primary,print,privileges,proc,procedure,"
    "processexit,public,raiserror,read,readtext,reconfigure,references,repeatable,replication,"
    "restore,restrict,return,revoke,right,rollback,rowcount,rowguidcol,rule,save,schema,select,"
    "serializable,session_user,set,setuser,shutdown,some,statistics,system_user,table,tape,temp,"
    "temporary,textsize,then,to,top,tran,transaction,trigger,truncate,tsequal,uncommitted,union,"
    "unique,update,updatetext,use,user,values,varying,view,waitfor,when,where,while,with,work,"
    "writetext";

constexpr const char* kMSSQL7Types =
    "bigint,binary,bit,char,datetime,decimal,float,image,int,money,nchar,ntext,numeric,nvarchar,"
    "real,smalldatetime,smallint,smallmoney,sql_variant,sysname,text,timestamp,tinyint,"
    "uniqueidentifier,varbinary,varchar";

// The @@ names only come out as single words because kMSSQL7Tables makes '@' a name character,
// letting IdentProc read "@@version" whole and find it here.
constexpr const char* kMSSQL7Functions =
    "abs,acos,app_name,ascii,asin,atan,atn2,avg,cast,ceiling,charindex,coalesce,col_length,"
    "col_name,convert,cos,cot,count,datalength,dateadd,datediff,datename,datepart,day,db_id,"
    "db_name,degrees,difference,exp,floor,getdate,host_id,host_name,isdate,isnull,isnumeric,len,"
    "log,log10,lower,ltrim,max,min,month,newid,nullif,object_id,object_name,patindex,pi,power,"
    "quotename,radians,rand,replace,replicate,reverse,round,rtrim,sign,sin,soundex,space,sqrt,"
    "square,str,stuff,substring,sum,suser_sid,suser_sname,tan,unicode,upper,user_id,user_name,"
    "year,@@connections,@@cpu_busy,@@cursor_rows,@@datefirst,@@dbts,@@error,@@fetch_status,"
    "@@identity,@@idle,@@io_busy,@@langid,@@language,@@lock_timeout,@@max_connections,"
    "@@max_precision,@@nestlevel,@@options,@@packet_errors,@@pack_received,@@pack_sent,@@procid,"
    "@@remserver,@@rowcount,@@servername,@@servicename,@@spid,@@textsize,@@timeticks,"
    "@@total_errors,@@total_read,@@total_write,@@trancount,@@version";

constexpr const char* kMySQLKeys =
    "accessible,add,all,alter,analyze,and,as,asc,asensitive,auto_increment,before,begin,between,"
    "both,by,call,cascade,case,change,check,collate,column,comment,commit,condition,constraint,"
    "continue,convert,create,cross,current_date,current_time,current_timestamp,current_user,"
    "cursor,database,databases,day_hour,day_microsecond,day_minute,day_second,declare,default,"
    "delayed,delete,desc,describe,deterministic,distinct,distinctrow,div,drop,dual,each,else,"
    "elseif,enclosed,end,engine,escaped,exists,exit,explain,false,fetch,for,force,foreign,from,"
    "fulltext,function,grant,group,having,high_priority,hour_microsecond,hour_minute,"
    "hour_second,if,ignore,in,index,infile,inner,inout,insensitive,insert,interval,into,is,"
    "iterate,join,key,keys,kill,leading,leave,left,like,limit,lines,load,localtime,"
    "localtimestamp,lock,loop,low_priority,match,minute_microsecond,minute_second,mod,modifies,"
    "natural,not,no_write_to_binlog,null,on,optimize,option,optionally,or,order,out,outer,"
    "outfile,primary,procedure,purge,range,read,reads,references,regexp,release,rename,repeat,"
    "replace,require,restrict,return,revoke,right,rlike,rollback,schema,schemas,"
    "second_microsecond,select,sensitive,separator,set,show,spatial,specific,sql,sqlexception,"
    "sqlstate,sqlwarning,sql_big_result,sql_calc_found_rows,sql_small_result,ssl,start,starting,"
    "straight_join,table,temporary,terminated,then,to,trailing,transaction,trigger,true,"
    "truncate,undo,union,unique,unlock,unsigned,update,usage,use,using,utc_date,utc_time,"
    "utc_timestamp,values,varying,view,when,where,while,with,write,xor,year_month,zerofill";

constexpr const char* kMySQLTypes =
    "bigint,binary,bit,blob,bool,boolean,char,character,date,datetime,dec,decimal,double,enum,"
    "float,float4,float8,int,int1,int2,int3,int4,int8,integer,json,long,longblob,longtext,"
    "mediumblob,mediumint,mediumtext,middleint,numeric,precision,real,smallint,text,time,"
    "timestamp,tinyblob,tinyint,tinytext,varbinary,varchar,varcharacter,year";

constexpr const char* kMySQLFunctions =
    "abs,avg,ceil,ceiling,char_length,coalesce,concat,concat_ws,count,curdate,curtime,date_add,"
    "date_format,date_sub,datediff,floor,from_unixtime,greatest,group_concat,ifnull,instr,"
    "isnull,last_insert_id,lcase,least,length,locate,lower,lpad,ltrim,max,md5,min,now,nullif,"
    "rand,round,rpad,rtrim,sha1,substring,substring_index,sum,trim,ucase,unix_timestamp,upper,"
    "uuid,version";

constexpr const char* kOracleKeys =
    "access,add,all,alter,analyze,and,any,as,asc,audit,between,by,cache,cascade,check,cluster,"
    "column,comment,commit,compress,compute,connect,constraint,constraints,create,cross,current,"
    "cycle,database,default,delete,desc,directory,disable,distinct,drop,else,enable,exclusive,"
    "exists,explain,file,flashback,for,foreign,from,full,global,grant,group,having,identified,"
    "immediate,in,increment,index,initial,inner,insert,intersect,into,is,join,key,left,level,"
    "like,link,lock,matched,materialized,maxextents,maxvalue,merge,minus,minvalue,mlslabel,mode,"
    "modify,natural,noaudit,nocache,nocompress,nocycle,not,nowait,null,of,offline,on,online,"
    "option,or,order,outer,over,partition,pctfree,plan,primary,prior,privileges,public,purge,"
    "references,rename,replace,resource,revoke,right,role,rollback,row,rownum,rows,savepoint,"
    "schema,select,sequence,session,set,share,size,start,statistics,successful,synonym,sysdate,"
    "table,tablespace,temporary,then,to,trigger,truncate,uid,union,unique,update,user,using,"
    "validate,values,view,where,with";

constexpr const char* kOraclePLSQLKeys =
    "authid,begin,body,bulk,case,close,collect,constant,continue,current_user,cursor,declare,"
    "definer,deterministic,elsif,end,exception,exception_init,execute,exit,fetch,forall,"
    "function,goto,if,loop,nocopy,open,out,package,pipelined,pragma,procedure,raise,record,ref,"
    "restrict_references,return,returning,reverse,rowtype,serially_reusable,subtype,type,when,"
    "while,autonomous_transaction";

constexpr const char* kOracleTypes =
    "bfile,binary_double,binary_float,binary_integer,blob,boolean,char,character,clob,date,dec,"
    "decimal,double,float,int,integer,interval,long,nchar,nclob,number,numeric,nvarchar2,"
    "pls_integer,positive,precision,raw,real,rowid,signtype,simple_integer,smallint,string,"
    "timestamp,urowid,varchar,varchar2,xmltype";

constexpr const char* kOracleFunctions =
    "abs,add_months,ascii,avg,cast,ceil,chr,coalesce,concat,count,decode,dense_rank,exp,extract,"
    "floor,greatest,initcap,instr,lag,last_day,lead,least,length,listagg,lower,lpad,ltrim,max,"
    "min,mod,months_between,next_day,nullif,nvl,nvl2,power,rank,regexp_like,regexp_replace,"
    "regexp_substr,round,row_number,rpad,rtrim,sign,sqlcode,sqlerrm,sqrt,substr,sum,sys_guid,"
    "systimestamp,to_char,to_date,to_number,to_timestamp,translate,trim,trunc,upper,userenv";

constexpr const char* kOraclePackages =
    "dbms_alert,dbms_application_info,dbms_aq,dbms_crypto,dbms_ddl,dbms_debug,dbms_describe,"
    "dbms_job,dbms_lob,dbms_lock,dbms_metadata,dbms_output,dbms_pipe,dbms_random,dbms_scheduler,"
    "dbms_session,dbms_sql,dbms_stats,dbms_transaction,dbms_utility,dbms_xmlgen,dbms_xplan,"
    "standard,utl_file,utl_http,utl_mail,utl_raw,utl_smtp,utl_tcp,utl_url";

constexpr const char* kOracleExceptions =
    "access_into_null,case_not_found,collection_is_null,cursor_already_open,dup_val_on_index,"
    "invalid_cursor,invalid_number,login_denied,no_data_found,no_data_needed,not_logged_on,"
    "others,program_error,rowtype_mismatch,self_is_null,storage_error,subscript_beyond_count,"
    "subscript_outside_limit,sys_invalid_rowid,timeout_on_resource,too_many_rows,value_error,"
    "zero_divide";

constexpr const char* kOracleSQLPlusCommands =
    "accept,append,archive,attribute,break,btitle,change,clear,copy,define,del,describe,"
    "disconnect,edit,exec,get,host,input,list,password,pause,print,prompt,quit,recover,"
    "repfooter,repheader,run,save,show,shutdown,spool,startup,store,timing,ttitle,undefine,"
    "variable,whenever";

constexpr const char* kIngresKeys =
    "abort,activate,add,addform,after,all,alter,and,any,array,as,asc,at,authorization,begin,"
    "between,breakdisplay,by,byref,call,callframe,callproc,cascade,case,check,clear,clearrow,"
    "close,column,command,comment,commit,connect,constraint,continue,copy,create,current,"
    "current_user,cursor,declare,default,delete,deleterow,desc,describe,descriptor,destroy,"
    "direct,disable,disconnect,display,distinct,distribute,do,down,drop,else,elseif,enable,end,"
    "enddata,enddisplay,endforms,endif,endloop,endselect,endwhile,escape,excluding,execute,"
    "exists,exit,fetch,field,finalize,for,foreign,formdata,forminit,forms,from,full,get,getform,"
    "getoper,getrow,global,goto,grant,granted,group,having,help,helpfile,help_forms,if,"
    "immediate,import,in,index,indicator,initialize,inittable,inner,inquire_forms,"
    "inquire_ingres,insert,insertrow,integrity,into,is,join,key,left,level,like,loadtable,local,"
    "menuitem,message,mode,modify,module,move,natural,next,noecho,not,notrim,null,of,on,only,"
    "open,option,or,order,out,outer,permit,printscreen,privileges,procedure,prompt,public,"
    "purgetable,putform,putoper,putrow,qualification,raise,read,redisplay,references,"
    "referencing,register,relocate,remove,rename,repeat,repeated,replace,replicate,restrict,"
    "resume,return,revoke,right,role,rollback,row,rows,run,save,savepoint,schema,screen,scroll,"
    "scrolldown,scrollup,section,select,session,session_user,set,sleep,some,sort,sql,stop,"
    "submenu,system,system_user,table,tabledata,temporary,then,to,type,uncommitted,union,unique,"
    "unloadtable,until,up,update,user,using,validate,validrow,values,view,when,whenever,where,"
    "while,with,work,write";

constexpr const char* kIngresTypes =
    "bigint,byte,char,character,date,decimal,float,float4,float8,int,integer,integer1,integer2,"
    "integer4,integer8,long,money,nchar,nvarchar,object_key,smallint,table_key,text,tinyint,"
    "varchar,varying";

constexpr const char* kIngresFunctions =
    "abs,atan,avg,concat,cos,count,date_part,date_trunc,dbmsinfo,dow,exp,hex,ifnull,interval,"
    "length,locate,log,lowercase,max,min,mod,pad,shift,sin,size,squeeze,sqrt,sum,trim,uppercase";

// Pairs a token kind with a comma-separated word list; ApplyDialect registers every word of Words
// under Kind.
struct TWordList {
  Sql::TTokenKind Kind;
  const char* Words;
};

// Most dialects use three lists: reserved words, data types and functions.
constexpr TWordList kStandardLists[] = {
    {Sql::tkKey, kStandardKeys}, {Sql::tkDatatype, kStandardTypes}, {Sql::tkFunction, kStandardFunctions}};
constexpr TWordList kInterbase6Lists[] = {
    {Sql::tkKey, kInterbase6Keys}, {Sql::tkDatatype, kInterbase6Types}, {Sql::tkFunction, kInterbase6Functions}};
constexpr TWordList kMSSQL7Lists[] = {
    {Sql::tkKey, kMSSQL7Keys}, {Sql::tkDatatype, kMSSQL7Types}, {Sql::tkFunction, kMSSQL7Functions}};
constexpr TWordList kMySQLLists[] = {
    {Sql::tkKey, kMySQLKeys}, {Sql::tkDatatype, kMySQLTypes}, {Sql::tkFunction, kMySQLFunctions}};
// Oracle has seven lists, so it alone produces the PL/SQL, default package, exception and SQL*Plus
// token kinds.
constexpr TWordList kOracleLists[] = {
    {Sql::tkKey, kOracleKeys},
    {Sql::tkPLSQL, kOraclePLSQLKeys},
    {Sql::tkDatatype, kOracleTypes},
    {Sql::tkFunction, kOracleFunctions},
    {Sql::tkDefaultPackage, kOraclePackages},
    {Sql::tkException, kOracleExceptions},
    {Sql::tkSQLPlus, kOracleSQLPlusCommands},
};
// Sybase has a single list; see kSybaseKeys.
constexpr TWordList kSybaseLists[] = {{Sql::tkKey, kSybaseKeys}};
constexpr TWordList kIngresLists[] = {
    {Sql::tkKey, kIngresKeys}, {Sql::tkDatatype, kIngresTypes}, {Sql::tkFunction, kIngresFunctions}};

// N is deduced from the array bound, so adding an entry to a dialect's array needs no separate
// count to be updated.
template <std::size_t N>
constexpr std::pair<const TWordList*, std::size_t> Lists(const TWordList (&lists)[N]) {
  return {lists, N};
}

// sqlSybase breaks out of the switch, and any value not named in it also reaches the final return,
// so both yield the Sybase lists.
std::pair<const TWordList*, std::size_t> DialectLists(TSQLDialect dialect) {
  switch (dialect) {
    case sqlStandard: return Lists(kStandardLists);
    case sqlInterbase6: return Lists(kInterbase6Lists);
    case sqlMSSQL7: return Lists(kMSSQL7Lists);
    case sqlMySQL: return Lists(kMySQLLists);
    case sqlOracle: return Lists(kOracleLists);
    case sqlIngres: return Lists(kIngresLists);
    case sqlSybase: break;
  }
  return Lists(kSybaseLists);
}

// word (lower case) equals token, letter case ignored.
bool SameWord(std::string_view token, std::string_view word) {
  // Words of different length can never match, so the character loop only runs on equal lengths.
  if (token.size() != word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i)
    if ((token[i] | 0x20) != word[i]) return false;
  return true;
}

// The multi-character operators, longest first where one begins another.
constexpr std::string_view kOperators[] = {
    "<=>", "<>", "<=", ">=", "!=", "!<", "!>", "||", "=>", "**", "<<", ">>", "&&", ":=", "::",
};

// Built at compile time from kOperators; SymbolProc measures operators through it.
constexpr TCodeOperatorTable kOperatorTable = MakeOperatorTable(kOperators);

// Length of the operator at p: a multi-character operator, else one.
int OperatorLength(const char* p) { return OperatorLength(kOperatorTable, p); }

}  // namespace

// Creates one attribute per highlighted category, each with its display name and font style.
TSQLHighlighter::TSQLHighlighter() {
  CommentAttri_ = MakeAttribute("Comment", fsItalic);
  DataTypeAttri_ = MakeAttribute("Data type", fsBold);
  DefaultPackageAttri_ = MakeAttribute("Default packages", fsBold);
  ExceptionAttri_ = MakeAttribute("Exception", fsItalic);
  FunctionAttri_ = MakeAttribute("Function", fsBold);
  IdentifierAttri_ = MakeAttribute("Identifier");
  KeyAttri_ = MakeAttribute("Reserved word", fsBold);
  NumberAttri_ = MakeAttribute("Number");
  PLSQLAttri_ = MakeAttribute("Reserved word (PL/SQL)", fsBold);
  SpaceAttri_ = MakeAttribute("Space");
  SQLPlusAttri_ = MakeAttribute("SQL*Plus command", fsBold);
  StringAttri_ = MakeAttribute("String");
  SymbolAttri_ = MakeAttribute("Symbol");
  VariableAttri_ = MakeAttribute("Variable");
  // The callback ignores which attribute it receives and calls AttributesChanged, so a change to
  // any attribute is reported.
  ConnectAttributes([this](TCodeHighlighterAttributes&) { AttributesChanged(); });

  // The list is positional: one slot holds nullptr and SymbolAttri_ fills two adjacent slots, so
  // inserting an attribute means shifting every later entry.
  KindAttri_ = {CommentAttri_,    DataTypeAttri_, DefaultPackageAttri_, ExceptionAttri_,
                FunctionAttri_,   IdentifierAttri_, KeyAttri_,          nullptr,
                NumberAttri_,     PLSQLAttri_,    SpaceAttri_,          SQLPlusAttri_,
                StringAttri_,     SymbolAttri_,   SymbolAttri_,         VariableAttri_};
  // ApplyDialect is called directly rather than through SetSQLDialect, which returns early when
  // the value equals Dialect_; this way the keyword table and proc table are always built once.
  ApplyDialect(sqlSybase);
  // Scanning starts outside any comment or string.
  Range_ = rsNormal;
  SetDefaultFilter("SQL files (*.sql)|*.sql");
}

// Values outside sqlStandard..sqlIngres become sqlSybase. An unchanged dialect returns before any
// rebuild; otherwise the tables are rebuilt first and only then is AttributesChanged raised.
void TSQLHighlighter::SetSQLDialect(TSQLDialect value) {
  if (value < sqlStandard || value > sqlIngres) value = sqlSybase;  // e.g. a damaged stored setting
  if (value == Dialect_) return;
  ApplyDialect(value);
  AttributesChanged();
}

// Order matters: Tables_ is set before the add lambda hashes with Tables_->Values, so keywords are
// hashed with the same table IdentProc will scan with, and MakeProcTable runs last because it
// reads both Dialect_ and Tables_->Ident.
void TSQLHighlighter::ApplyDialect(TSQLDialect value) {
  Dialect_ = value;
  // Only MSSQL7 gets the Transact-SQL table; Sybase keeps the standard one, so its '@' and '#' are
  // handled by AtProc and TempTableProc instead of IdentProc.
  Tables_ = value == sqlMSSQL7 ? &kMSSQL7Tables : &kStandardTables;
  // Backslash escapes inside strings are honoured only for MySQL; see StringBody.
  Backslash_ = value == sqlMySQL;
  // Clearing drops the previous dialect's words before the new lists are added.
  Keywords_.Clear();
  // '$', '#' and '@' are added to the word characters passed to EnumerateKeywords; the @@ names in
  // kMSSQL7Functions contain them.
  const TCharSet wordChars = IdentifierChars() | CharSetOf("$#@");
  auto add = [this](std::string_view word, int kind) {
    Keywords_.AddEntry(static_cast<int>(HashOf(word, Tables_->Values)),
                       std::make_unique<TCodeHashEntry>(std::string(word), kind));
  };
  const auto [lists, count] = DialectLists(value);
  // Each list's words are registered with that list's token kind.
  for (std::size_t i = 0; i < count; ++i) EnumerateKeywords(lists[i].Kind, lists[i].Words, wordChars, add);
  MakeProcTable();
}

// The default choice per byte is tried in order. Digits come first because they are also name
// characters and must start numbers, not identifiers. Then name characters, then bytes 127 and
// above, and everything else becomes a symbol; the assignments below then override single bytes.
void TSQLHighlighter::MakeProcTable() {
  FillProcTable([this](unsigned char c) -> TProc {
    if (IsDecimalDigit(c)) return &TSQLHighlighter::NumberProc;
    if (Tables_->Ident[c]) return &TSQLHighlighter::IdentProc;
    if (c >= 127) return &TSQLHighlighter::UnknownProc;
    return &TSQLHighlighter::SymbolProc;
  });
  Procs_['\''] = &TSQLHighlighter::StringProc;
  Procs_['"'] = &TSQLHighlighter::DoubleQuoteProc;
  Procs_['-'] = &TSQLHighlighter::MinusProc;
  Procs_['/'] = &TSQLHighlighter::SlashProc;
  Procs_['.'] = &TSQLHighlighter::PointProc;
  // MSSQL7 and Sybase read [name] as a quoted name; every other dialect uses ':' for bind
  // variables instead.
  const bool transact = Dialect_ == sqlMSSQL7 || Dialect_ == sqlSybase;
  // In MSSQL7, '@' and '#' are name characters and already route to IdentProc; other dialects need
  // these dedicated handlers, and MySQL treats '#' as a line comment.
  if (Dialect_ != sqlMSSQL7) {
    Procs_['@'] = &TSQLHighlighter::AtProc;
    Procs_['#'] = Dialect_ == sqlMySQL ? &TSQLHighlighter::HashCommentProc : &TSQLHighlighter::TempTableProc;
  }
  if (Dialect_ == sqlMySQL) Procs_['`'] = &TSQLHighlighter::BacktickProc;
  if (transact) Procs_['['] = &TSQLHighlighter::BracketProc;
  else Procs_[':'] = &TSQLHighlighter::ColonProc;
  if (Dialect_ == sqlOracle) Procs_['&'] = &TSQLHighlighter::AmpersandProc;
}

// Copies the current dialect's Ident row, so the set changes with SetSQLDialect; for MSSQL7 it
// includes '#' and '@'.
TCharSet TSQLHighlighter::IdentifierCharSet() const {
  TCharSet set;
  for (int c = 0; c < 256; ++c) set[static_cast<std::size_t>(c)] = Tables_->Ident[static_cast<std::size_t>(c)];
  return set;
}

// Roles not listed here have no default attribute and yield nullptr.
TCodeHighlighterAttributes* TSQLHighlighter::DefaultAttribute(int role) const {
  switch (role) {
    case arComment: return CommentAttri_;
    case arIdentifier: return IdentifierAttri_;
    case arKeyword: return KeyAttri_;
    case arString: return StringAttri_;
    case arWhitespace: return SpaceAttri_;
    default: return nullptr;
  }
}

// Hashes with the current dialect's table, like IdentProc. The last argument is what Find returns
// on a miss, so a result of 0 or more means the word is registered.
bool TSQLHighlighter::MatchesKeyword(std::string_view word) const {
  const int h = static_cast<int>(HashOf(word, Tables_->Values));
  return Keywords_.Find(h, word, Tables_->Values, -1) >= 0;
}

// Any value outside rsNormal..rsDoubleString resets to rsNormal, so NextToken's switch only sees
// states this class defines.
void TSQLHighlighter::SetRangeState(TCodeRangeState value) {
  Range_ = value >= rsNormal && value <= rsDoubleString ? static_cast<TRangeState>(value) : rsNormal;
}

// Clears LineHasText_ before each line; IdentProc's Oracle REM check depends on it.
void TSQLHighlighter::StartLine(std::string_view line, int lineNumber) {
  LineHasText_ = false;
  TCodeScanHighlighter::StartLine(line, lineNumber);
}

// This first step looks at the token just finished, so it must run before TokenPos_ moves: a
// non-empty token that was not whitespace marks the line as having text.
void TSQLHighlighter::NextToken() {
  if (Run_ > TokenPos_ && TokenKind_ != tkSpace) LineHasText_ = true;
  TokenPos_ = Run_;
  if (Range_ != rsNormal && !IsLineBreakOrNul(Cur())) {
    switch (Range_) {
      case rsComment: CommentBody(); return;
      case rsString: StringBody('\''); return;
      // Covers rsDoubleString, the only other state SetRangeState allows.
      default: StringBody('"'); return;
    }
  }
  (this->*Procs_[Cur()])();
}

void TSQLHighlighter::ToLineEnd() {
  RunToLineEnd();
}

void TSQLHighlighter::CommentBody() {
  TokenKind_ = tkComment;
  if (RunPastPair('*', '/')) Range_ = rsNormal;
}

// A doubled quote stands for one quote; MySQL also escapes with a backslash.
void TSQLHighlighter::StringBody(unsigned char quote) {
  // Leaving at a line break or NUL without touching Range_ keeps an unterminated string open for
  // the next line.
  TokenKind_ = tkString;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    // Example 'it''s': after i and t, the quote is followed by another quote, so both are skipped
    // and scanning continues. The quote after s is followed by something else, so the string ends.
    if (c == quote) {
      if (Cur() != quote) {
        Range_ = rsNormal;
        return;
      }
      ++Run_;
    } else if (c == '\\' && Backslash_ && !IsLineBreakOrNul(Cur())) {
      ++Run_;
    }
  }
}

// Range_ is set before the body runs so an unclosed string continues on the next line; the opening
// quote is skipped so it is not taken as the closing one.
void TSQLHighlighter::StringProc() {
  Range_ = rsString;
  ++Run_;
  StringBody('\'');
}

// Double quotes delimit names, except in MySQL, where they delimit strings.
void TSQLHighlighter::DoubleQuoteProc() {
  // MySQL strings in double quotes get rsDoubleString, which lets NextToken resume them with '"'
  // as the closing character.
  if (Dialect_ == sqlMySQL) {
    Range_ = rsDoubleString;
    ++Run_;
    StringBody('"');
    return;
  }
  // Quoted names never set Range_, so an unclosed name ends with its line rather than spilling
  // over.
  QuotedName('"');
}

// "name", `name`, [name]: a quoted name ends at its closing character (doubled
// inside the name) or with the line.
void TSQLHighlighter::QuotedName(unsigned char close) {
  TokenKind_ = tkIdentifier;
  ++Run_;
  for (;;) {
    const unsigned char c = Cur();
    if (IsLineBreakOrNul(c)) return;
    ++Run_;
    if (c == close) {
      if (Cur() != close) return;
      ++Run_;
    }
  }
}

void TSQLHighlighter::BacktickProc() { QuotedName('`'); }
void TSQLHighlighter::BracketProc() { QuotedName(']'); }

// "--" starts a comment to the end of the line; a lone '-' is an operator symbol.
void TSQLHighlighter::MinusProc() {
  if (At(Run_ + 1) == '-') {
    HashCommentProc();
    return;
  }
  SymbolProc();
}

// Shared by "--" comments in every dialect and by MySQL's '#' comments.
void TSQLHighlighter::HashCommentProc() {
  TokenKind_ = tkComment;
  ToLineEnd();
}

void TSQLHighlighter::SlashProc() {
  if (At(Run_ + 1) == '*') {
    Run_ += 2;
    Range_ = rsComment;
    CommentBody();
    return;
  }
  SymbolProc();
}

// @name and @@name: local and global variables.
void TSQLHighlighter::AtProc() {
  // For "@@x" the position comes from SameCharRunEnd starting at the second '@'; for "@x" it is
  // the next character.
  const int pos = At(Run_ + 1) == '@' ? SameCharRunEnd(Run_ + 1) : Run_ + 1;
  // Digits count as name characters, so "@1" is a variable, while "@ " or "@(" falls back to a
  // symbol.
  if (!Tables_->Ident[At(pos)]) {
    SymbolProc();
    return;
  }
  TokenKind_ = tkVariable;
  Run_ = pos;
  while (Tables_->Ident[Cur()]) ++Run_;
}

// #name and ##name: temporary tables.
void TSQLHighlighter::TempTableProc() {
  // Accepts "#x" and "##x"; a '#' not followed by a name character, after the optional second '#',
  // is a symbol.
  int pos = Run_ + 1;
  if (At(pos) == '#') ++pos;
  if (!Tables_->Ident[At(pos)]) {
    SymbolProc();
    return;
  }
  TokenKind_ = tkIdentifier;
  Run_ = pos;
  while (Tables_->Ident[Cur()]) ++Run_;
}

// :name is a host or bind variable; ":=" and "::" are operators.
void TSQLHighlighter::ColonProc() {
  const unsigned char next = At(Run_ + 1);
  // A digit after ':' does not start a variable. For ":=" and "::" the next character is not a
  // name character, so SymbolProc takes the two-character operator listed in kOperators.
  if (Tables_->Ident[next] && !IsDecimalDigit(next)) {
    TokenKind_ = tkVariable;
    ++Run_;
    while (Tables_->Ident[Cur()]) ++Run_;
    return;
  }
  SymbolProc();
}

// &name and &&name: SQL*Plus substitution variables.
void TSQLHighlighter::AmpersandProc() {
  int pos = Run_ + 1;
  if (At(pos) == '&') ++pos;
  // As with ':', the name must not start with a digit; "&&" with no name after it reaches
  // SymbolProc, which finds "&&" in kOperators.
  if (!Tables_->Ident[At(pos)] || IsDecimalDigit(At(pos))) {
    SymbolProc();
    return;
  }
  TokenKind_ = tkVariable;
  Run_ = pos;
  while (Tables_->Ident[Cur()]) ++Run_;
}

// 12, 1.5, .5, 2.5E-3 and the binary literal 0x1F.
void TSQLHighlighter::NumberProc() {
  TokenKind_ = tkNumber;
  // "0x" counts as hexadecimal only when a hex digit follows; "0xg" yields the number "0" and then
  // the identifier "xg".
  if (Cur() == '0' && (At(Run_ + 1) | 0x20) == 'x' && IsHexDigit(At(Run_ + 2))) {
    Run_ += 2;
    HexDigitRun();
    return;
  }
  DigitRun();
  // The point is taken only when a digit follows, so "1.e5" ends the number at "1". When entered
  // from PointProc, the first DigitRun reads nothing and this step takes the leading point of
  // ".5".
  if (Cur() == '.' && IsDecimalDigit(At(Run_ + 1))) ++Run_;
  DigitRun();
  // The exponent is taken only when a digit follows 'e' and its optional sign. Example "2.5E-3":
  // the sign is 1, '3' is a digit, so "E-" is skipped and "3" is read; in "2E" the 'E' is left for
  // the next token.
  if ((Cur() | 0x20) == 'e') {
    const int sign = At(Run_ + 1) == '+' || At(Run_ + 1) == '-' ? 1 : 0;
    if (IsDecimalDigit(At(Run_ + 1 + sign))) {
      Run_ += 1 + sign;
      DigitRun();
    }
  }
}

// ".5" is a number; a point before anything else, as in t.col, is a symbol.
void TSQLHighlighter::PointProc() {
  if (IsDecimalDigit(At(Run_ + 1))) {
    NumberProc();
    return;
  }
  SymbolProc();
}

void TSQLHighlighter::IdentProc() {
  const TTables& tables = *Tables_;
  unsigned h = 0;
  while (tables.Ident[Cur()]) h = (2 * h + tables.Values[At(Run_++)]) % kBuckets;
  const std::string_view token = TokenView();
  // N'text', X'1F', B'101': national, hexadecimal and bit strings.
  if (token.size() == 1 && Cur() == '\'' && std::strchr("NnXxBb", token[0])) {
    Range_ = rsString;
    ++Run_;
    StringBody('\'');
    return;
  }
  // Find returns the registered kind or, on a miss, tkIdentifier; a keyword hit keeps its kind and
  // returns at once.
  const int kind = Keywords_.Find(static_cast<int>(h), token, tables.Values, tkIdentifier);
  TokenKind_ = static_cast<TTokenKind>(kind);
  if (kind != tkIdentifier) return;
  // Tokens starting with '@' or equal to "#" reach here only when those are name characters
  // (MSSQL7): "@x" is a variable, a lone "@" or "#" is a symbol, and "#tmp" stays an identifier.
  if (token[0] == '@') {
    TokenKind_ = token.size() > 1 ? tkVariable : tkSymbol;
  } else if (token == "#") {
    TokenKind_ = tkSymbol;
  } else if (Dialect_ == sqlOracle && !LineHasText_ && (SameWord(token, "rem") || SameWord(token, "remark")) &&
             (IsSpace(Cur()) || IsLineBreakOrNul(Cur()))) {
    // A SQL*Plus remark line.
    TokenKind_ = tkComment;
    ToLineEnd();
  }
}

// Ends the line's scan with a NUL token marked tkUnknown.
void TSQLHighlighter::NullProc() { NulToken(tkUnknown); }

void TSQLHighlighter::SymbolProc() {
  TokenKind_ = tkSymbol;
  // Takes a whole multi-character operator such as "<>" when one starts here, otherwise exactly
  // one character.
  Run_ += OperatorLength(Line_ + Run_);
}

// MakeProcTable routes bytes 127 and above here; each becomes a single-character token marked
// tkUnknown.
void TSQLHighlighter::UnknownProc() { CharToken(tkUnknown); }

}  // namespace velmora
