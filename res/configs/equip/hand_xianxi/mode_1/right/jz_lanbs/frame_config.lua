local root = {
	plistName = "xianxi/jz_lanbs_xianxi_right_1.plist",
	frames = {
		{
			frameName = "jz_lanbs_xianxi_right_1_01.png",
			posX = -23.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_1_02.png",
			posX = -23.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_1_03.png",
			posX = -23.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_1_04.png",
			posX = -23.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_1_05.png",
			posX = -23.50,
			posY = -19.50,
			scale = 1.05,
			rotation = 0.00
		},
		{
			frameName = "jz_lanbs_xianxi_right_1_06.png",
			posX = 115.68,
			posY = 25.52,
			scale = 1.17,
			rotation = 10.00
		}
	}
}
return root