local root = {
	plistName = "xianxi/jz_ql_xianxi_top_2.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_top_2_01.png",
			posX = 35.50,
			posY = -52.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_02.png",
			posX = 35.50,
			posY = -52.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_03.png",
			posX = 35.50,
			posY = -52.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_04.png",
			posX = 35.50,
			posY = -52.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_05.png",
			posX = 28.65,
			posY = -40.47,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_06.png",
			posX = 21.80,
			posY = -28.44,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_07.png",
			posX = 14.95,
			posY = -16.41,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_top_2_08.png",
			posX = 35.50,
			posY = -52.50,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root