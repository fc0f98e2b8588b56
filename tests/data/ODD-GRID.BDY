{A grid-reference boundary edited by hand: LF line ends}

527.239,179.542
  528.349 , 181.425  {gate}
527.239;179.542
 -1
	529.458,183.307
529.458 183.307
-1
