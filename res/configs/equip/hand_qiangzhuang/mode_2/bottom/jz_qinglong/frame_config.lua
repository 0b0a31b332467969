local root = {
	plistName = "xianxi/jz_ql_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_bottom_2_01.png",
			posX = -19.50,
			posY = 47.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_2_02.png",
			posX = -19.50,
			posY = 47.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_2_03.png",
			posX = -19.50,
			posY = 47.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_2_04.png",
			posX = -19.50,
			posY = 47.50,
			scale = 0.88,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_2_05.png",
			posX = -11.64,
			posY = 32.70,
			scale = 0.90,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_2_06.png",
			posX = -3.78,
			posY = 17.90,
			scale = 0.92,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_2_07.png",
			posX = 4.08,
			posY = 3.10,
			scale = 0.93,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_2_08.png",
			posX = -19.50,
			posY = 47.50,
			scale = 0.88,
			rotation = 0.00
		}
	}
}
return root