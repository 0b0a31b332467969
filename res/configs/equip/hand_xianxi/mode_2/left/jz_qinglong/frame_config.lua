local root = {
	plistName = "xianxi/jz_ql_xianxi_left_2.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_left_2_01.png",
			posX = 35.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_02.png",
			posX = 35.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_03.png",
			posX = 35.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_04.png",
			posX = 25.07,
			posY = -29.71,
			scale = 1.07,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_05.png",
			posX = 14.64,
			posY = -36.92,
			scale = 1.09,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_06.png",
			posX = 4.21,
			posY = -44.13,
			scale = 1.11,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_07.png",
			posX = -6.22,
			posY = -51.34,
			scale = 1.13,
			rotation = 10.00
		},
		{
			frameName = "jz_ql_xianxi_left_2_08.png",
			posX = 35.50,
			posY = -22.50,
			scale = 1.05,
			rotation = 0.00
		}
	}
}
return root