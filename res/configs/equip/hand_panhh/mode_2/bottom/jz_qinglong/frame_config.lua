local root = {
	plistName = "xianxi/jz_ql_xianxi_bottom_2.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_bottom_2_01.png",
			posX = -29.50,
			posY = 55.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_2_02.png",
			posX = -29.50,
			posY = 55.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_2_03.png",
			posX = -29.50,
			posY = 55.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_2_04.png",
			posX = -29.50,
			posY = 55.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_bottom_2_05.png",
			posX = -20.47,
			posY = 38.49,
			scale = 0.94,
			rotation = 2.12
		},
		{
			frameName = "jz_ql_xianxi_bottom_2_06.png",
			posX = -11.44,
			posY = 21.48,
			scale = 0.96,
			rotation = 4.24
		},
		{
			frameName = "jz_ql_xianxi_bottom_2_07.png",
			posX = -2.41,
			posY = 4.47,
			scale = 0.98,
			rotation = 6.36
		},
		{
			frameName = "jz_ql_xianxi_bottom_2_08.png",
			posX = -29.50,
			posY = 55.50,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root