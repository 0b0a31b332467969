local root = {
	plistName = "xianxi/jz_ql_xianxi_right_2.plist",
	frames = {
		{
			frameName = "jz_ql_xianxi_right_2_01.png",
			posX = -27.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_02.png",
			posX = -27.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_03.png",
			posX = -27.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_04.png",
			posX = -27.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_05.png",
			posX = -27.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_06.png",
			posX = -6.95,
			posY = -12.57,
			scale = 0.94,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_07.png",
			posX = 13.60,
			posY = -5.64,
			scale = 0.96,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_08.png",
			posX = 34.15,
			posY = 1.29,
			scale = 0.98,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_09.png",
			posX = 54.70,
			posY = 8.22,
			scale = 0.99,
			rotation = 0.00
		},
		{
			frameName = "jz_ql_xianxi_right_2_10.png",
			posX = -27.50,
			posY = -19.50,
			scale = 0.92,
			rotation = 0.00
		}
	}
}
return root