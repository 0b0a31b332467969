local root = {
	plistName = "xianxi/jz_ql_xianxi_left_2.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_left_2_01.png",
			posX = 28.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_02.png",
			posX = 28.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_03.png",
			posX = 28.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_04.png",
			posX = 18.73,
			posY = -26.35,
			scale = 0.94,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_05.png",
			posX = 8.96,
			posY = -33.20,
			scale = 0.96,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_06.png",
			posX = -0.81,
			posY = -40.05,
			scale = 0.98,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_07.png",
			posX = -10.58,
			posY = -46.90,
			scale = 0.99,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_08.png",
			posX = 28.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root